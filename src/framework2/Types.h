#pragma once

/// After RegisterFrameworkTypes, so that short names in content stay with the first framework. Content reaches these
/// by their full names, such as "TQGameplay.TQPawn".
void RegisterFramework2Types();
