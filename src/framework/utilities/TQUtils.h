#pragma once

#include <chrono>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Random.h"

class SceneObject;
class Texture;

/// Small helpers for menus, game modes and developer screens.
namespace TQPlugin::TQUtils {

// Hierarchies. Descendants come depth first, each before its own; a null parent has none.

std::vector<SceneObject*> GetAllSubObjects(const SceneObject* parent, bool includeInactive = true);
std::vector<SceneObject*> GetChildrenWithKeyword(const SceneObject* parent, std::string_view keyword);
/// The parent itself counts.
SceneObject* FindChildByName(SceneObject* parent, std::string_view childName, bool includeInactive);
/// Gives the object that it switched, or null.
SceneObject* TrySetChildActive(SceneObject* parent, std::string_view childName, bool isActive, bool includeInactive);
void SetAllImmediateChildActive(SceneObject* parent, bool isActive, bool includeInactive);
void SetAllChildActive(SceneObject* parent, bool isActive, bool includeInactive);
void DestroyAllChildren(SceneObject& parent);
/// At any depth.
bool IsParentOfChild(const SceneObject& parent, const SceneObject& child);

/// The copy keeps the template's local pose. Logs an error and gives null when there is no such template.
SceneObject* LoadResourceWithParent(std::string_view path, SceneObject& parent);
/// Makes one silent copy far out of sight, so that the first real one does not stall a frame.
void PrewarmParticlePrefab(std::string_view resourcePath);

// Analytics. Without the service these do nothing.

void TryLogAnalytics(const std::string& eventName);
void TryLogAnalytics(const std::string& eventName, const std::string& parameterName, int value);
void TryLogAnalytics(const std::string& eventName, const std::string& parameterName, std::int64_t value);
void TryLogAnalytics(const std::string& eventName, const std::string& parameterName, double value);
void TryLogAnalytics(const std::string& eventName, const std::string& parameterName, const std::string& value);

// Developer aids

enum class eLayoutBoxPosition { left_of_screen, right_of_screen };

/// Opens a dark scrolling box on one half of the screen; `boxHeight` is a share of the screen's. For OnDebugGui.
void BeginLayoutBox(std::string_view id, eLayoutBoxPosition position, float boxHeight);
void EndLayoutBox();
/// A frame with a faint 6 x 6 grid in the plane z = 0. For OnDrawDebug.
void DrawGizmoBox(float left, float right, float top, float bottom, Color color = kWhite);
/// A texture of one colour, shared with every other caller who asks for the same.
std::shared_ptr<Texture> MakeTex(int width, int height, Color color);

void DumpException(const std::exception& error, std::source_location caughtAt = std::source_location::current());
void WriteExceptionInfo(const std::exception& error, std::source_location caughtAt = std::source_location::current());

/// Trace points, silent like TQDebug's.
inline void LogCurrentMethod(std::string_view /*message*/) {}
inline void LogPreviousMethod(std::string_view /*message*/, int /*depth*/) {}
inline void LogCallStack(std::string_view /*message*/) {}

// Time spans in the current language

/// "48h 05m 00s"
std::string GetShortFormatTimeSpan(std::chrono::seconds span);
/// "2 days 00:05:00"
std::string GetFormatTimeSpan(std::chrono::seconds span);
/// "2 days 5 minutes"
std::string GetLongFormatTimeSpan(std::chrono::seconds span);

// Numbers and colours

/// 0..100, whatever the sign.
int FloatPercentToIntPercent(float fraction);
Color GetRandomColor();
/// One frame's step. The velocities are not handed back, and the result is opaque.
Color SmoothDampColor(Color current, Color target, Vector3 velocities, float smoothTime);

template <class T>
void ShuffleList(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int index = 0; index < count; ++index)
        std::swap(list[index], list[Random::Shared().Range(index, count)]);
}

} // namespace TQPlugin::TQUtils
