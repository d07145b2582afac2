#pragma once

#include "common/TQSingleton.h"

namespace TQPlugin {

// Services that a scene may name, and that have no operations on this platform.

class TQFacebook : public TQPattern::TQSingleton<TQFacebook> {
public:
    static void Describe(TypeBuilder<TQFacebook>& type) { type.Name("TQPlugin.TQFacebook").Base<Component>(); }
};

class TQGameplayRecorder : public Component {
public:
    static void Describe(TypeBuilder<TQGameplayRecorder>& type) {
        type.Name("TQPlugin.TQGameplayRecorder").Base<Component>();
    }
};

class ODRManager : public Component {
public:
    static void Describe(TypeBuilder<ODRManager>& type) { type.Name("TQPlugin.ODRManager").Base<Component>(); }
};

} // namespace TQPlugin
