#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Shapes.h"
#include "engine/gui/Gui.h"

class DrawList;
class Texture;
struct ImGuiContext;

/// Runs OnDebugGui inside a Dear ImGui frame and hands the triangles to our renderer. Idle without listeners.
class DebugGuiPass {
public:
    ~DebugGuiPass();

    void Run();
    void Paint(DrawList& list) const;

    /// A box or a button of the last pass is there, so a press must not reach the game's controls.
    bool Covers(Vector2 screen) const;
    const std::vector<GuiPressable>& Buttons() const { return m_buttons; }
    const std::vector<std::string>& Texts() const { return m_texts; }

    // For the functions of DebugGui. Rectangles are from the top left.
    bool IsRunning() const { return m_running; }
    /// Comes before each control: gives it an id of its own, and keeps it in the row if there is one.
    void BeginControl();
    void EndControl();
    void SetInRow(bool inRow);
    bool IsInRow() const { return m_controlsInRow.has_value(); }
    void NoteCovered(Rect area) { m_covered.push_back(area); }
    void NoteButton(std::string_view label, Rect area);
    void NoteText(std::string text) { m_texts.push_back(std::move(text)); }

    int openBoxes = 0;

private:
    void CreateContext();
    void FeedInput();

    ImGuiContext* m_context = nullptr;
    std::shared_ptr<Texture> m_glyphs;
    bool m_running = false;
    bool m_hasPicture = false;
    int m_controls = 0;
    std::optional<int> m_controlsInRow;
    std::vector<Rect> m_covered;
    std::vector<GuiPressable> m_buttons;
    std::vector<std::string> m_texts;
};
