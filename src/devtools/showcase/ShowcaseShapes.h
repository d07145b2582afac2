#pragma once

/// Registers the builders of the scene "EngineShowcase": "showcaseBowl", "showcaseBall" and "showcaseFlag".
void RegisterShowcaseShapes();
