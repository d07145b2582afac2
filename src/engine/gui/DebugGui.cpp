/*
 * Draws developer controls with Dear ImGui, provided that the debug pass is running. A control
 * opens a ControlScope, which strips the colour tags, sets the text colour and, for a control with
 * a rectangle, moves the cursor there and back. The drawing helpers then report visible buttons
 * and texts to the pass, where Gui::Pressables and Gui::ReadableTexts pick them up. The pass also
 * holds the count of open boxes and the row flag that decide how controls flow.
 */
#include "engine/gui/DebugGui.h"

#include <imgui.h>

#include "engine/gui/GuiSystem.h"
#include "engine/gui/text/ColorTags.h"

namespace {

/// A label in a row leaves this share of the width to what follows it.
constexpr float kRowReserve = 0.25f;

DebugGuiPass& Pass() {
    return Engine::Get<GuiSystem>().Debug();
}

ImVec4 ToImGui(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// The first colour that the text's tags name, which the whole control then takes.
Color ColorOf(std::string_view text) {
    ColorTags tags;
    // Position moves on by one character wherever Skip finds no tag. The loop ends at the first
    // colour, so later tags have no effect, and text without one is white.
    for (std::size_t position = 0; position < text.size() && !tags.Current();) {
        if (!tags.Skip(text, position))
            ++position;
    }
    return tags.Current().value_or(kWhite);
}

/// What surrounds every control: its id, its colour, and its own place if it has one.
class ControlScope {
public:
    // The colour is taken from the label as given, because the stored text has already lost its
    // tags.
    explicit ControlScope(std::string_view label, std::optional<Rect> area = {}) : text(Log::StripTags(label)) {
        Pass().BeginControl();
        ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(ColorOf(label)));
        if (area) {
            m_flowPosition = ImGui::GetCursorScreenPos();
            ImGui::SetCursorScreenPos({area->x, area->y});
        }
    }
    ~ControlScope() {
        // Putting the cursor back keeps a control with its own rectangle from shifting the
        // controls that flow.
        if (m_flowPosition)
            ImGui::SetCursorScreenPos(*m_flowPosition);
        ImGui::PopStyleColor();
        Pass().EndControl();
    }

    const std::string text;

private:
    std::optional<ImVec2> m_flowPosition;
};

bool DrawButton(const std::string& label, ImVec2 size) {
    const bool clicked = ImGui::Button(label.c_str(), size);
    const ImVec2 corner = ImGui::GetItemRectMin();
    const Rect area{corner.x, corner.y, ImGui::GetItemRectSize().x, ImGui::GetItemRectSize().y};
    // A button counts as pressable if its middle lies inside the clip area. One 30 pixels high is
    // still noted with 10 pixels scrolled away, but not with 20.
    const ImVec2 middle{area.Center().x, area.Center().y};
    if (ImGui::IsRectVisible(middle, middle))
        Pass().NoteButton(label, area);
    return clicked;
}

void DrawLabel(const std::string& text, float width) {
    // The wrap position is measured from the window's left edge and not from the cursor: at x = 8,
    // a width of 200 wraps at 208.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + width);
    // Unformatted output keeps a percent sign in the text from being read as a format.
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopTextWrapPos();
    if (ImGui::IsItemVisible())
        Pass().NoteText(text);
}

} // namespace

void DebugGui::BeginBox(std::string_view id, Rect area, Color background) {
    if (!Pass().IsRunning())
        return;
    ImGui::SetCursorScreenPos({area.x, area.y});
    ImGui::PushStyleColor(ImGuiCol_ChildBg, ToImGui(background));
    ImGui::BeginChild(std::string(id).c_str(), {area.width, area.height}, false,
                      ImGuiWindowFlags_AlwaysUseWindowPadding);
    // The child window has taken its background by now, so the colour is removed before anything
    // else can inherit it.
    ImGui::PopStyleColor();
    Pass().NoteCovered(area);
    ++Pass().openBoxes;
}

void DebugGui::EndBox() {
    // BeginBox doesn't count a box outside the pass, so the matching EndBox finds 0 here and
    // leaves ImGui alone.
    if (Pass().openBoxes == 0)
        return;
    --Pass().openBoxes;
    // A row left open would otherwise carry on into whatever follows the box.
    EndRow();
    ImGui::EndChild();
}

void DebugGui::BeginRow() {
    Pass().SetInRow(true);
}

void DebugGui::EndRow() {
    Pass().SetInRow(false);
}

bool DebugGui::Button(std::string_view label, float height) {
    if (!Pass().IsRunning())
        return false;
    const ControlScope control(label);
    // A width of 0 makes ImGui fit the button to its label, which is used in a row or outside any
    // box.
    const bool fillsWidth = Pass().openBoxes > 0 && !Pass().IsInRow();
    return DrawButton(control.text, {fillsWidth ? ImGui::GetContentRegionAvail().x : 0.0f, height});
}

bool DebugGui::Button(Rect area, std::string_view label) {
    if (!Pass().IsRunning())
        return false;
    const ControlScope control(label, area);
    return DrawButton(control.text, {area.width, area.height});
}

void DebugGui::Label(std::string_view text) {
    if (!Pass().IsRunning())
        return;
    const ControlScope control(text);
    // With 400 pixels available, a label wraps at 300 in a row and at 400 elsewhere.
    DrawLabel(control.text, ImGui::GetContentRegionAvail().x * (Pass().IsInRow() ? 1.0f - kRowReserve : 1.0f));
}

void DebugGui::Label(Rect area, std::string_view text) {
    if (!Pass().IsRunning())
        return;
    const ControlScope control(text, area);
    DrawLabel(control.text, area.width);
}

float DebugGui::Slider(float value, float low, float high) {
    if (!Pass().IsRunning())
        return value;
    const ControlScope control("");
    ImGui::SetNextItemWidth(ImGui::GetContentRegionAvail().x);
    // The empty format hides the number, and NoInput keeps Ctrl+click from opening a text field
    // over the slider.
    ImGui::SliderFloat("", &value, low, high, "", ImGuiSliderFlags_NoRoundToFormat | ImGuiSliderFlags_NoInput);
    return value;
}

void DebugGui::Space(float pixels) {
    if (!Pass().IsRunning())
        return;
    const ControlScope control("");
    // The gap is equally wide and high, so it works both down a box and along a row.
    ImGui::Dummy({pixels, pixels});
}

void DebugGui::SetTextSize(float pixels) {
    if (!Pass().IsRunning())
        return;
    ImFont* font = ImGui::GetFont();
    // The scale is relative to the font's own size: 26 pixels with a 13-pixel font gives 2. The
    // floor of 1 keeps it above zero.
    font->Scale = std::max(pixels, 1.0f) / font->FontSize;
    // Setting the font again is what makes the new scale count.
    ImGui::PushFont(font);
    ImGui::PopFont();
}
