#pragma once

#include "platform/TQPluginBase.h"

namespace TQPlugin {

class TQMediaPlaylist : public TQPluginBase {
public:
    static void Describe(TypeBuilder<TQMediaPlaylist>& type) {
        type.Name("TQPlugin.TQMediaPlaylist").Base<TQPluginBase>();
    }

    /// Whether the player's own music is playing, which this platform cannot tell.
    virtual bool IsDeviceMusicPlaying() const { return false; }
};

} // namespace TQPlugin
