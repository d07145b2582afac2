#pragma once

#include "platform/TQCore.h"

namespace TQPlugin::TQUtilities {

/// Placed after a TQCore on the same object, it starts the sequence while the first scene is still being activated,
/// so that the hub exists by the time any component begins.
class TQCoreStarter : public Component {
public:
    static void Describe(TypeBuilder<TQCoreStarter>& type) {
        type.Name("TQPlugin.TQUtilities.TQCoreStarter").Base<Component>();
    }

    void OnCreate() override {
        if (TQCore* core = GetComponent<TQCore>())
            core->InitCoreObjects();
    }
};

} // namespace TQPlugin::TQUtilities
