/*
 * Turns crash reporting on at creation, before a button can call CrashForMe, which is registered
 * by name so that it can be bound.
 */
#include "devtools/testscenes/ThrowMeAnException.h"

#include "devtools/testscenes/TestScenes.h"
#include "engine/core/Settings.h"
#include "platform/TQPlugins.h"

void ThrowMeAnException::Describe(TypeBuilder<ThrowMeAnException>& type) {
    type.Name("ThrowMeAnException").Base<Component>();
    type.Method("CrashForMe", &ThrowMeAnException::CrashForMe);
}

void ThrowMeAnException::OnCreate() {
    TestScenes::Hub().EnableCrashReporting(Settings::Get("developer.crashProjectId").AsString(), "", "");
}
