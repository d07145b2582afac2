/*
 * Holds small helpers for screens: wiring up buttons found by name, trimming and judging player
 * names, and sending analytics events. The labelled button setup runs the plain one first and then
 * sets the key on the button's UIButtonExtention. Both logging functions share one lookup, which
 * gives null unless analytics exist and are implemented, so without them an event is dropped
 * quietly.
 */
#include "ui/Utils.h"

#include "common/TQDebug.h"
#include "engine/core/Text.h"
#include "engine/gui/GuiButton.h"
#include "engine/render/assets/Texture.h"
#include "framework/players/TQPlayerInfo.h"
#include "gamedata/SnowboardConst.h"
#include "platform/TQPlugins.h"
#include "platform/analytics/TQAnalytics.h"
#include "ui/controls/UIButtonExtention.h"

namespace TQ_SnowboardGame::UI::Utils {

namespace {

TQPlugin::TQAnalytics* WorkingAnalytics() {
    const TQPlugin::TQPlugins* plugins = TQPlugin::TQPlugins::Instance();
    TQPlugin::TQAnalytics* analytics = plugins ? plugins->Analytics() : nullptr;
    return analytics && analytics->IsImplemented() ? analytics : nullptr;
}

} // namespace

GuiButton* QuickButtonSetup(SceneObject* parent, std::string_view childName, Component* target, std::string method,
                            Vector3 touchScale) {
    const SceneObject* child = FindChildByName(parent, childName, false);
    GuiButton* button = child ? child->GetComponent<GuiButton>() : nullptr;
    if (!button) {
        Log::Error("Can't find button:{}", childName);
        return nullptr;
    }
    button->Bind(target, std::move(method));
    button->touchScale = touchScale;
    return button;
}

GuiButton* QuickButtonSetup(SceneObject* parent, std::string_view childName, Component* target, std::string method,
                            std::string labelKey) {
    // Four arguments pick the overload above with its default touchScale, since this one needs
    // five.
    GuiButton* button = QuickButtonSetup(parent, childName, target, std::move(method));
    // A button without a UIButtonExtention is still bound and returned, only without the label.
    if (auto* extension = button ? button->GetComponent<UIButtonExtention>() : nullptr)
        extension->SetLocalizeTextByKey(std::move(labelKey));
    return button;
}

std::string ValidateName(std::string_view name) {
    // The cut is made on the decoded text, so it cannot split a character of several bytes.
    return EncodeUtf8(DecodeUtf8(GameUtil::ValidateName(name)).substr(0, SnowboardConst::MAX_PLAYER_NAME_LENGTH));
}

bool IsValidPlayerName(std::string_view name) {
    // The word list comes last, so it is read only for a name that has passed the other tests.
    return !name.empty() && ToUpper(name) != TQPlayerInfo::DEFAULT_PLAYERNAME && ContainsOnlyASCIICharacter(name) &&
           !IsWordProfanity(name);
}

bool IsWordProfanity(std::string_view word) {
    // Dropping blanks and levelling case means that "b a d" is tested as "BAD", which matches an
    // entry "bad".
    const std::string letters = ReplaceAll(ToUpper(word), " ", "");
    const std::string list = ToUpper(Resources::ReadText("Text/profanity.txt"));
    // An empty entry would be found in every word.
    return std::ranges::any_of(Split(Trim(list), ','),
                               [&](const std::string& entry) { return !entry.empty() && Contains(letters, entry); });
}

Vector3 ClosestPointOnLine(Vector3 a, Vector3 b, Vector3 point, float& t) {
    // Equal ends would divide by zero, so `t` is 0 for them. With a = (0, 0, 0), b = (10, 0, 0)
    // and point = (4, 3, 0), `t` is 40 / 100 = 0.4.
    t = a == b ? 0.0f : Dot(b - a, point - a) / LengthSquared(b - a);
    return Lerp(a, b, t);
}

std::shared_ptr<Texture> LoadTexture(std::string_view path) {
    TQDebug::Log(fmt::format("Loading texture/Image path: {}", path));
    return Resources::Load<Texture>(path);
}

void LogEvent(const std::string& eventName) {
    if (TQPlugin::TQAnalytics* analytics = WorkingAnalytics())
        analytics->LogEvent(eventName);
}

void LogEventWithParameter(const std::string& eventName, const std::string& name, const std::string& value) {
    if (TQPlugin::TQAnalytics* analytics = WorkingAnalytics())
        analytics->LogEventWithParameters(eventName, {{name, value}});
}

} // namespace TQ_SnowboardGame::UI::Utils
