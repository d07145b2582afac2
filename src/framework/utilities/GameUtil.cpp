/*
 * Turns world positions and sizes into pixels, builds touch rectangles from them, and formats
 * times, distances and colours. The pixel helpers share two rules: a null camera means the
 * interface's, and a camera shows twice its orthographicSize in height.
 */
#include "framework/utilities/GameUtil.h"

#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/render/Camera.h"
#include "framework/utilities/TQUtils.h"
#include "platform/device/TQSystemInfo.h"

namespace GameUtil {
namespace {

constexpr float kShortestSegment = 0.0001f;
constexpr float kMetresPerFoot = 0.3048f;
constexpr float kKilometresPerMile = 1.609344f;

const Camera& OrInterfaceCamera(const Camera* camera) {
    return camera ? *camera : Gui::GetCamera();
}

Vector2 ToPixels(Vector3 position, const Camera* camera) {
    return Vector2(GetNormScreenPosition(position, camera)) * Screen::Size();
}

} // namespace

SceneObject* FindChildByName(SceneObject* parent, std::string_view childName) {
    return TQPlugin::TQUtils::FindChildByName(parent, childName, false);
}

void SetActiveRecursively(SceneObject& object, bool active) {
    object.SetActive(active);
    TQPlugin::TQUtils::SetAllChildActive(&object, active, true);
}

// For a = (0,0,0), b = (10,0,0) and point (4,3,0), t is 4, tNorm is 0.4 and the result is (4,0,0).
// Neither output is clamped: a point at x = 15 gives 15 and 1.5.
Vector3 ClosestPointOnLine(Vector3 a, Vector3 b, Vector3 point, float& t, float& tNorm) {
    const float length = Distance(a, b);
    // Keeps the divisions by length below away from zero.
    if (length < kShortestSegment) {
        t = tNorm = 0.0f;
        return kZero;
    }
    t = Dot((b - a) / length, point - a);
    tNorm = t / length;
    return Lerp(a, b, tNorm);
}

float ClampAngle(float angle, float min, float max) {
    // 450 becomes 90 and -400 becomes -40, while 800 only comes down to 440 and is left to the
    // clamp. Exactly 360 stays as it is.
    if (std::abs(angle) > 360.0f)
        angle -= 360.0f * Sign(angle);
    return Clamp(angle, min, max);
}

Vector3 GetNormScreenPosition(Vector3 position, const Camera* camera) {
    const Camera& view = OrInterfaceCamera(camera);
    // Half of what the camera shows: size 5 at aspect 2 gives (10, 5), so x = -10 maps to 0, x = 0
    // to 0.5 and x = 10 to 1.
    const Vector2 halfSize = Vector2(view.Aspect(), 1.0f) * view.orthographicSize;
    return {(Vector2(position) + halfSize) / (halfSize * 2.0f), position.z};
}

float GetScreenToWorldRatio(const Camera* camera) {
    // A screen 1080 pixels high and a size of 5 give 1080 / 5 * 0.5 = 108 pixels for each unit.
    return Screen::Size().y / OrInterfaceCamera(camera).orthographicSize * 0.5f;
}

float GetWorldToScreenRatio() {
    return Gui::GetCamera().orthographicSize / Screen::Size().y * 0.5f;
}

Rect CreateRectAroundUIShape(Vector3 center, float width, float height, float scaleX, float scaleY,
                             const Camera* camera) {
    return Rect::Around(ToPixels(center, camera),
                        Vector2(width * scaleX, height * scaleY) * GetScreenToWorldRatio(camera));
}

Rect CreateRectAroundUIFlippedShape(Vector3 bottomLeft, float width, float height, float scaleX, float scaleY,
                                    const Camera* camera) {
    // On its side, the element's height runs across the screen, so it comes first. The scales
    // apply after the swap: scaleX stretches the height.
    const Vector2 unscaled = Vector2(height, width) * GetScreenToWorldRatio(camera);
    const Vector2 size = unscaled * Vector2(scaleX, scaleY);
    const Vector2 halfGrowth = (size - unscaled) / 2.0f;
    const Vector2 corner = ToPixels(bottomLeft, camera);
    return {corner.x - halfGrowth.x, corner.y + halfGrowth.y, size.x, size.y};
}

// Fractions are cut, not rounded: 83.456 gives "01:23:45". Minutes run past 59, so 3725 gives
// "62:05".
std::string getFormattedTime(float seconds, bool includeMilli) {
    const int wholeSeconds = static_cast<int>(seconds);
    std::string text = fmt::format("{:02}:{:02}", wholeSeconds / 60, wholeSeconds % 60);
    if (includeMilli)
        text += fmt::format(":{:02}", static_cast<int>(seconds * 100.0f) % 100);
    return text;
}

std::string GetFormatedTimeForAchievement(int seconds) {
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

// For 3725: 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5, hence "01:02:05".
std::string GetFormatedTimeForLB(int seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// Rounds to whole metres: 6 feet are 1.8288 m and give 2.
int FtToMeter(float feet) {
    return RoundToInt(feet * kMetresPerFoot);
}

int MileToKm(float miles) {
    return RoundToInt(miles * kKilometresPerMile);
}

std::string GetSavedUDID() {
    return GetUUID();
}

std::string GetUUID() {
    return TQPlugin::TQSystemInfo::deviceUniqueIdentifier();
}

// Does not clamp, so a channel above 255 comes out above 1.
Color NormalizeColor(float r, float g, float b, float a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

} // namespace GameUtil
