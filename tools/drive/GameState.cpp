/*
 * Turns what the game shows now into JSON, and tests one field of such JSON against a word from a
 * script. The two halves share no state.
 */
#include "drive/GameState.h"

#include "drive/Line.h"
#include "engine/core/Text.h"
#include "engine/gui/Gui.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "ui/popup/PopUpController.h"

namespace {

void DescribeInterface(Json& state) {
    using TQ_SnowboardGame::UI::PopUpController;
    // Null when no popup shows, so the field is there either way.
    state["popup"] = PopUpController::IsShowing() ? Json(PopUpController::Require().ShownPanel()) : Json();

    Json controls = Json::List();
    for (const GuiPressable& control : Gui::Pressables())
        controls.Append(control.name);
    state["controls"] = std::move(controls);

    const std::vector<std::string> texts = Gui::ReadableTexts();
    state["texts"] = Json::Array(texts.begin(), texts.end());
}

// Dump() would put quotes around a string, and a script's word has none. Other values compare by
// their JSON text, such as true or null.
std::string AsText(const Json& value) {
    return value.IsString() ? value.AsString() : value.Dump();
}

} // namespace

Json DescribeGame() {
    Json state;
    state["scene"] = Scenes::Current();
    DescribeInterface(state);
    state["quitting"] = Engine::IsQuitRequested();
    state["errors"] = Log::ErrorCount();
    state["loadMs"] = Round(Engine::LastLoadMilliseconds());
    return state;
}

bool Holds(const Json& field, std::string_view operation, const std::string& wanted) {
    const std::optional<double> number = ParseDouble(wanted);
    // Compared by value when both sides are numbers, so 5 equals "5.0". Otherwise the texts must
    // match exactly.
    if (operation == "=")
        return field.IsNumber() && number ? field.AsDouble() == *number : AsText(field) == wanted;
    if (operation == "has") {
        // Looks for a part of the text, so "has art" holds for a list with "Start" in it. In a
        // list one fitting item is enough.
        const auto hasIt = [&](const Json& item) { return Contains(AsText(item), wanted); };
        return field.IsArray() ? std::ranges::any_of(field.Items(), hasIt) : hasIt(field);
    }
    if (operation != "<" && operation != ">")
        throw ScriptError(fmt::format("\"{}\" is not one of =, <, >, has", operation));
    if (!number)
        throw ScriptError(fmt::format("\"{}\" is not a number", wanted));
    // A field that is no number, such as a null, makes both < and > false and does not throw. Only
    // a wanted value that is no number throws.
    return field.IsNumber() && (operation == "<" ? field.AsDouble() < *number : field.AsDouble() > *number);
}
