#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Shapes.h"

class Camera;
class SceneObject;

/// Small helpers for the screens and the HUD.
namespace GameUtil {

/// Among the parent itself and its active descendants.
SceneObject* FindChildByName(SceneObject* parent, std::string_view childName);
void SetActiveRecursively(SceneObject& object, bool active);

// Geometry

/// The nearest point of the segment. `t` is how far from `a` the point's foot lies on the endless line, and `tNorm` the
/// same in segment lengths. For a segment without length, all three are zero.
Vector3 ClosestPointOnLine(Vector3 a, Vector3 b, Vector3 point, float& t, float& tNorm);
/// Takes off one full turn if there is more than one, then clamps.
float ClampAngle(float angle, float min, float max);

// Touch zones, for an orthographic camera centred on the origin; null stands for the interface's own.
// Rectangles are pixels from the bottom left.

/// From 0 to 1 across the screen; z is kept.
Vector3 GetNormScreenPosition(Vector3 position, const Camera* camera = nullptr);
/// Pixels for each world unit.
float GetScreenToWorldRatio(const Camera* camera = nullptr);
/// A quarter of the world units for each pixel.
float GetWorldToScreenRatio();
Rect CreateRectAroundUIShape(Vector3 center, float width, float height, float scaleX, float scaleY,
                             const Camera* camera = nullptr);
/// For an element turned on its side, given by its corner.
Rect CreateRectAroundUIFlippedShape(Vector3 bottomLeft, float width, float height, float scaleX, float scaleY,
                                    const Camera* camera = nullptr);

// Times and distances

/// "01:23", or "01:23:45" with hundredths.
std::string getFormattedTime(float seconds, bool includeMilli);
/// "2:05"
std::string GetFormatedTimeForAchievement(int seconds);
/// "01:02:05"
std::string GetFormatedTimeForLB(int seconds);
int FtToMeter(float feet);
int MileToKm(float miles);

// What players type

/// Keeps only the letters, marks, digits and connectors such as '_', of any script.
std::string ValidateName(std::string_view name);
/// The domain may be an international one.
bool IsValidEmail(std::string_view address);
/// U+0080 counts as ASCII here.
bool ContainsOnlyASCIICharacter(std::string_view text);

/// Both give the device's identifier.
std::string GetSavedUDID();
std::string GetUUID();

/// From channels of 0..255.
Color NormalizeColor(float r, float g, float b, float a);

/// These log what the scene has in use: how many of each kind of thing, and the size of each texture.
void ShowAssetsLog();
void ShowTextureLog();

} // namespace GameUtil
