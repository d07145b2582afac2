#pragma once

#include "engine/scene/Component.h"

/// Positional sources are heard from the listener that was activated last; without one, from where the last one was.
class AudioListener : public Component {
public:
    static void Describe(TypeBuilder<AudioListener>& type);

    void OnActivate() override;
    void OnDeactivate() override;
};
