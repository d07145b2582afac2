/*
 * Offers free helpers for analytics, debug drawing, exception reports and colours. The analytics
 * overloads all end in one template that looks the service up on each call. The rest keep nothing
 * between calls, except MakeTex, which holds on to the textures it has made.
 */
#include "framework/utilities/TQUtils.h"

#include "common/TQSerializableBase.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/gui/DebugGui.h"
#include "engine/render/Gizmos.h"
#include "engine/render/assets/Texture.h"
#include "platform/TQPlugins.h"
#include "platform/analytics/TQAnalytics.h"

namespace TQPlugin::TQUtils {
namespace {

constexpr Color kLayoutBoxBackground = kBlack.WithAlpha(0.7f);
constexpr int kGizmoGridCells = 6;
constexpr float kGizmoGridAlpha = 0.25f;

struct GeneratedTexture {
    Color color;
    std::shared_ptr<Texture> texture;
};

// Both the plugins and their analytics may be absent, and either case drops the event. The
// argument types pass through unchanged, so the value's own type picks the LogEvent overload.
template <class... Arguments>
void LogEventIfAvailable(const Arguments&... arguments) {
    const TQPlugins* plugins = TQPlugins::Instance();
    if (TQAnalytics* analytics = plugins ? plugins->Analytics() : nullptr)
        analytics->LogEvent(arguments...);
}

} // namespace

void TryLogAnalytics(const std::string& eventName) {
    LogEventIfAvailable(eventName);
}

void TryLogAnalytics(const std::string& eventName, const std::string& parameterName, int value) {
    LogEventIfAvailable(eventName, parameterName, value);
}

void TryLogAnalytics(const std::string& eventName, const std::string& parameterName, std::int64_t value) {
    LogEventIfAvailable(eventName, parameterName, value);
}

void TryLogAnalytics(const std::string& eventName, const std::string& parameterName, double value) {
    LogEventIfAvailable(eventName, parameterName, value);
}

void TryLogAnalytics(const std::string& eventName, const std::string& parameterName, const std::string& value) {
    LogEventIfAvailable(eventName, parameterName, value);
}

void BeginLayoutBox(std::string_view id, eLayoutBoxPosition position, float boxHeight) {
    // Worked through for the right half of a 1920 x 1080 screen with `boxHeight` 0.5: the size is
    // 960 x 540 and the centre (1440, 540), so the box spans x from 960 to 1920 and is centred
    // vertically.
    const Vector2 size = Screen::Size() * Vector2(0.5f, boxHeight);
    const float middle = position == eLayoutBoxPosition::right_of_screen ? 0.75f : 0.25f;
    DebugGui::BeginBox(id, Rect::Around(Screen::Size() * Vector2(middle, 0.5f), size), kLayoutBoxBackground);
}

void EndLayoutBox() {
    DebugGui::EndBox();
}

void DrawGizmoBox(float left, float right, float top, float bottom, Color color) {
    for (int line = 0; line <= kGizmoGridCells; ++line) {
        const float share = static_cast<float>(line) / kGizmoGridCells;
        const float x = Lerp(left, right, share);
        const float y = Lerp(top, bottom, share);
        const bool isEdge = line == 0 || line == kGizmoGridCells;
        const Color lineColor = isEdge ? color : color.WithAlpha(kGizmoGridAlpha);
        Gizmos::Line({x, top, 0.0f}, {x, bottom, 0.0f}, lineColor);
        Gizmos::Line({left, y, 0.0f}, {right, y, 0.0f}, lineColor);
    }
}

// The first request for a size and colour makes the texture, and later ones find it by a linear
// search with an exact colour match. The static list owns a share of each texture, so none is
// freed when its callers let go, and a change to one shows for all who hold it.
std::shared_ptr<Texture> MakeTex(int width, int height, Color color) {
    static std::vector<GeneratedTexture> generatedTextures;
    for (const GeneratedTexture& generated : generatedTextures) {
        if (generated.texture->Width() == width && generated.texture->Height() == height && generated.color == color)
            return generated.texture;
    }
    generatedTextures.push_back({color, std::make_shared<Texture>(Image(width, height, Pixel::From(color)))});
    return generatedTextures.back().texture;
}

void DumpException(const std::exception& error, std::source_location caughtAt) {
    // The default for `caughtAt` is worked out where the caller stands, so handing it on keeps the
    // caller's place in the report.
    TQSerializableBase::DumpException(error, caughtAt);
}

void WriteExceptionInfo(const std::exception& error, std::source_location caughtAt) {
    TQSerializableBase::WriteExceptionInfo(error, caughtAt);
}

int FloatPercentToIntPercent(float fraction) {
    // The sign goes first, then the range is cut, then the result is rounded: -0.256 gives 26 and
    // 1.7 gives 100.
    return RoundToInt(Clamp01(std::abs(fraction)) * 100.0f);
}

Color GetRandomColor() {
    Random& random = Random::Shared();
    // Braces evaluate from left to right, so the three draws go to red, green and blue in that
    // order.
    return {random.Value(), random.Value(), random.Value()};
}

Color SmoothDampColor(Color current, Color target, Vector3 velocities, float smoothTime) {
    // Red, green and blue use the x, y and z of `velocities`. The alphas of `current` and `target`
    // are not read.
    return {SmoothDamp(current.r, target.r, velocities.x, smoothTime, Time::Delta()),
            SmoothDamp(current.g, target.g, velocities.y, smoothTime, Time::Delta()),
            SmoothDamp(current.b, target.b, velocities.z, smoothTime, Time::Delta())};
}

} // namespace TQPlugin::TQUtils
