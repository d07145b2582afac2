#pragma once

#include "engine/core/Statics.h"
#include "framework/quality/QualityValues.h"
#include "framework2/Shared.h"

namespace TQGameplay {

using Shared::eQualityPreset;

/// The quality of the running device, chosen by preset from its class. The presets are the first framework's, and so
/// is the renderer that they set up; the values here are separate.
class TQQualitySettings {
public:
    /// Makes sure that the adjuster exists, then loads the device's preset: the first time, or when asked to.
    /// ApplyQualitySettings comes next.
    static void LoadQualitySettings(bool applyIfNotInitial);
    static void ApplyQualitySettings();
    /// Takes back whatever the adjuster gave up.
    static void ResetQualityBias();

    static void SetPreset(eQualityPreset preset);

    static inline Shared::QualityValues Values;
    static inline Event<> OnQualitySettingsApplied;
    static inline bool InitialLoadDone = false;
    static inline const bool s_restoredOnReset = Statics::RestoreOnReset(Values, InitialLoadDone);
};

} // namespace TQGameplay
