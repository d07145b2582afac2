#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Shapes.h"

/// The immediate-mode interface of developer tools, for use inside OnDebugGui, which runs once in every frame after
/// LateTick, drawn or not. Rectangles are screen pixels from the top left. A call outside that pass does nothing.
namespace DebugGui {

/// Until EndBox, controls without a rectangle flow down this area, which scrolls. Each id keeps its scroll position.
void BeginBox(std::string_view id, Rect area, Color background = kClear);
void EndBox();
/// Until EndRow, they flow to the right instead.
void BeginRow();
void EndRow();

/// True in the frame of a click. A height of 0 fits the label.
bool Button(std::string_view label, float height = 0.0f);
bool Button(Rect area, std::string_view label);
/// Wraps, and shows colour tags as colours.
void Label(std::string_view text);
void Label(Rect area, std::string_view text);
/// Gives the value as the player has left it.
float Slider(float value, float low, float high);
void Space(float pixels);

/// The height of a line of text in pixels, for the rest of this frame's pass.
void SetTextSize(float pixels);

} // namespace DebugGui
