#pragma once

#include "platform/TQPluginBase.h"

/// The menu of the test scenes: one button for each service.
class TestManager : public Component {
public:
    static void Describe(TypeBuilder<TestManager>& type);

    void OnCreate() override;
    void OnDebugGui() override;

private:
    struct TestManagerInfo {
        std::string name;
        std::string sceneName;
        Handle<TQPlugin::TQPluginBase> plugin;
    };

    void DrawRow(const TestManagerInfo& row) const;

    bool m_debugButtons = false; ///< services that are not implemented may be opened too
    std::vector<TestManagerInfo> m_testManagers;
};
