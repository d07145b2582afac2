#pragma once

#include "platform/TQPluginBase.h"

namespace TQPlugin {

/// The audio-processing service, as the screens see it.
class TQDolby : public TQPluginBase {
public:
    static void Describe(TypeBuilder<TQDolby>& type) { type.Name("TQPlugin.TQDolby").Base<TQPluginBase>(); }

    virtual bool IsAvailable() const { return false; }
};

} // namespace TQPlugin
