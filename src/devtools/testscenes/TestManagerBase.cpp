#include "devtools/testscenes/TestManagerBase.h"

#include "devtools/log/TQLogHandler.h"
#include "engine/core/Preferences.h"
#include "engine/core/Screen.h"
#include "engine/gui/DebugGui.h"
#include "framework/utilities/TQUtils.h"
#include "platform/TQApplication.h"

namespace {

constexpr std::string_view kTextSizeKey = "TEXT_SIZE";
constexpr float kDefaultTextSize = 0.05f;
constexpr float kTextSizeStep = 0.01f;
/// At the default size, two lines fit on a tall button.
constexpr float kLineShare = 0.42f;
/// However large the text, "RESET TEXT SIZE" must stay on the screen.
constexpr float kTallestLine = 0.08f;
constexpr float kTopStripShare = 0.12f;

} // namespace

void TestManagerBase::Describe(TypeBuilder<TestManagerBase>& type) {
    type.Name("TestManagerBase").Base<Component>();
}

float TestManagerBase::TextSize() {
    return Clamp(Preferences::GetFloat(kTextSizeKey, kDefaultTextSize), kTextSizeStep, 1.0f);
}

void TestManagerBase::SetTextSize(float size) {
    Preferences::SetFloat(kTextSizeKey, size);
}

void TestManagerBase::ApplyTextSize() {
    DebugGui::SetTextSize(std::min(TextSize() * kLineShare, kTallestLine) * Screen::Size().y);
}

void TestManagerBase::BeginLeftBox(std::string_view id, float heightShare) {
    TQPlugin::TQUtils::BeginLayoutBox(id, TQPlugin::TQUtils::eLayoutBoxPosition::left_of_screen, heightShare);
}

bool TestManagerBase::Button(std::string_view aLabel) {
    return DebugGui::Button(aLabel, GUILAYOUTBUTTONHEIGHT_PERCENT * Screen::Size().y);
}

void TestManagerBase::OnCreate() {
    GetObject().AddComponent<TQLogHandler>();
}

void TestManagerBase::OnDebugGui() {
    ApplyTextSize();
    // Side by side in a strip of their own, or a larger text would push them under the screen's box.
    DebugGui::BeginBox("TestManagerBase", {0.0f, 0.0f, Screen::Size().x, Screen::Size().y * kTopStripShare});
    DebugGui::BeginRow();
    if (DebugGui::Button("LARGER TEXT"))
        SetTextSize(TextSize() + kTextSizeStep);
    if (DebugGui::Button("SMALLER TEXT"))
        SetTextSize(TextSize() - kTextSizeStep);
    if (DebugGui::Button("RESET TEXT SIZE"))
        SetTextSize(kDefaultTextSize);
    DebugGui::EndBox();

    DrawGUI();
    if (DebugGui::Button("QUIT"))
        TQPlugin::TQApplication::Quit();
}

void TestManagerBase::DrawBackButton(std::string_view label) {
    DebugGui::Space(10.0f);
    if (DebugGui::Button(label))
        TestScenes::OpenMenu();
}
