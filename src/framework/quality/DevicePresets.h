#pragma once

#include "framework/quality/QualityValues.h"

// Where quality values meet the device and the renderer.
namespace TQ_GameplayFramework {

/// For the class that the device was last profiled into. An unknown class gets the best.
eQualityPreset PresetForDevice();
/// A Fire TV stick is as slow as the other slow devices, but has the memory for better textures and fog.
eQualityPreset PresetForSlowDevice();

/// Sets the renderer's own quality and the target frame rate.
void ApplyRenderSettings(eQualityPreset preset);

/// Leaves exactly one ENVIRONMENTQUALITY_ and one PAWNQUALITY_ keyword on, such as PAWNQUALITY_MED.
void ApplyQualityKeywords(const QualityValues& values);

} // namespace TQ_GameplayFramework
