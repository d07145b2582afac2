/*
 * Gives the test screens checked access to the plugin hub and a common way back to the menu scene.
 */
#include "devtools/testscenes/TestScenes.h"

#include "platform/TQApplication.h"
#include "platform/TQPlugins.h"

TQPlugin::TQPlugins& TestScenes::Hub() {
    if (!TQPlugin::TQPlugins::Instance())
        throw std::logic_error("the plugin hub does not exist");
    return *TQPlugin::TQPlugins::Instance();
}

void TestScenes::OpenMenu() {
    TQPlugin::TQApplication::LoadScene("MainTestScene");
}
