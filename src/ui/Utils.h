#pragma once

#include "engine/scene/Component.h"
#include "framework/utilities/GameUtil.h"
#include "framework/utilities/TQUtils.h"

class GuiButton;
class Texture;

namespace TQ_SnowboardGame::UI::Utils {

// The parts of a template. The search begins with the parent itself, which may be null.

using TQPlugin::TQUtils::FindChildByName;
using TQPlugin::TQUtils::TrySetChildActive;

/// The component on the first object of that name, active or not; null when there is none.
template <class T>
T* FindPart(SceneObject* parent, std::string_view childName) {
    const SceneObject* child = FindChildByName(parent, childName, true);
    return child ? child->GetComponent<T>() : nullptr;
}

/// Makes an active button call that method. Logs an error and gives null when there is no such button.
GuiButton* QuickButtonSetup(SceneObject* parent, std::string_view childName, Component* target, std::string method,
                            Vector3 touchScale = kOne);
/// The same, and gives it a label.
GuiButton* QuickButtonSetup(SceneObject* parent, std::string_view childName, Component* target, std::string method,
                            std::string labelKey);

// Player names

using GameUtil::ContainsOnlyASCIICharacter;

/// Drops blanks and punctuation, and cuts it to the longest name allowed.
std::string ValidateName(std::string_view name);
/// Its length is not tested.
bool IsValidPlayerName(std::string_view name);
/// True when it contains an entry of "Text/profanity". Throws ContentError without that list.
bool IsWordProfanity(std::string_view word);

// Everything else

using GameUtil::getFormattedTime;
using GameUtil::GetUUID;

inline float TimeLengthFromFrame(int frame, int totalFrames, float length) {
    return static_cast<float>(frame) * length / static_cast<float>(totalFrames);
}
/// The nearest point of the segment. `t` is in segment lengths from `a`, and not clamped.
Vector3 ClosestPointOnLine(Vector3 a, Vector3 b, Vector3 point, float& t);
std::shared_ptr<Texture> LoadTexture(std::string_view path);

/// These do nothing unless analytics are on.
void LogEvent(const std::string& eventName);
void LogEventWithParameter(const std::string& eventName, const std::string& name, const std::string& value);

} // namespace TQ_SnowboardGame::UI::Utils
