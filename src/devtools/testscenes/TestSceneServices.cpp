/*
 * Starts the GUI and the settings loader each time, and builds the plugin hub only when none
 * exists.
 */
#include "devtools/testscenes/TestSceneServices.h"

#include "devtools/settings/QLSettingsLoader.h"
#include "engine/gui/Gui.h"
#include "gamedata/SnowboardPluginHandler.h"
#include "platform/TQPlugins.h"

void TestSceneServices::Describe(TypeBuilder<TestSceneServices>& type) {
    type.Name("DevTools.TestSceneServices").Base<Component>();
}

void TestSceneServices::OnCreate() {
    Gui::Start();
    TQPlugin::QLSettingsLoader::CreateInstance();
    // A hub from the regular start-up is kept, so the prefab is not spawned twice.
    if (TQPlugin::TQPlugins::Instance())
        return;
    Scenes::Spawn("Prefabs/TQCore");
    TQ_SnowboardGame::SnowboardPluginHandler::GetInstance()->Initialize();
}
