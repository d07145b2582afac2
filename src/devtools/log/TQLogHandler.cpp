/*
 * Collects log lines and uncaught exceptions while active, and draws them as an on-screen console.
 * Both sources end in HandleLog, which appends to one bounded queue. Drawing goes through a state
 * machine with three views: two buttons, the list of lines, and the stack of one line. The buttons
 * in a view change the state, and OnDebugGui runs the current one.
 */
#include "devtools/log/TQLogHandler.h"

#include <execinfo.h>

#include <ranges>

#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "engine/core/UncaughtExceptions.h"
#include "engine/gui/DebugGui.h"
#include "engine/gui/Gui.h"
#include "framework/utilities/TQUtils.h"
#include "platform/PlatformSupport.h"

namespace TQUtils = TQPlugin::TQUtils;

namespace {

// Deeper stacks lose their outermost calls, as backtrace starts from the innermost.
constexpr int kMaxStackDepth = 32;
constexpr Color kBackground{0.0f, 0.0f, 0.0f, 0.6f};

/// One line for each call, as a file and an offset that addr2line turns into a place in the source.
std::string CurrentStackTrace() {
    void* frames[kMaxStackDepth];
    const int depth = backtrace(frames, kMaxStackDepth);
    // backtrace_symbols gives one allocated block that holds the pointers and the texts, so a
    // single free releases it all. The strings are copied out before that, and a null result
    // becomes an empty trace.
    const std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, depth), std::free);
    return symbols ? Join(std::vector<std::string>(symbols.get(), symbols.get() + depth), "\n") : "";
}

} // namespace

void TQLogHandler::Describe(TypeBuilder<TQLogHandler>& type) {
    type.Name("TQLogHandler").Base<Component>();
}

void TQLogHandler::OnActivate() {
    Gui::Start();
    m_stateMachine.AddState(eState::hidden, {.UpdateMethod = [this] { DrawHidden(); }});
    m_stateMachine.AddState(eState::showAll, {.UpdateMethod = [this] { DrawAll(); }});
    m_stateMachine.AddState(eState::showStack, {.UpdateMethod = [this] { DrawStack(); }});
    m_stateMachine.SetState(eState::hidden);

    // The trace is taken inside the callback, so its top lines belong to the logging and not to
    // the code that logged.
    Log::Subscribe(this, [this](LogLevel, std::string_view text) { HandleLog(text, CurrentStackTrace()); });
    UncaughtExceptions().Subscribe(
        this, [this](std::string_view sender, const std::exception& error) { HandleException(sender, error, false); });
}

void TQLogHandler::OnDeactivate() {
    // The callbacks hold this object's address, so they must be gone before the object is.
    Log::Unsubscribe(this);
    UncaughtExceptions().Unsubscribe(this);
}

void TQLogHandler::OnDebugGui() {
    const Vector2 screen = Screen::Size();
    // On a 1920 by 1080 screen the box starts at about (960, 821) and measures 960 by 259.
    if (keepsBelow)
        DebugGui::BeginBox("TQLogHandler", {screen.x * 0.5f, screen.y * 0.76f, screen.x * 0.5f, screen.y * 0.24f},
                           kBackground);
    else
        TQUtils::BeginLayoutBox("TQLogHandler", TQUtils::eLayoutBoxPosition::right_of_screen, 0.5f);
    m_stateMachine.UpdateState();
    TQUtils::EndLayoutBox();
}

void TQLogHandler::HandleLog(std::string_view logString, std::string stackTrace) {
    m_logs.push_back({std::string(logString), std::move(stackTrace)});
    // One removal is enough because lines arrive one at a time. The 500th pushes out the first, so
    // at most 499 stay.
    if (m_logs.size() >= MAX_LOGS)
        m_logs.pop_front();
}

// Makes three entries with no stack. As DrawAll shows the newest first, they appear there as
// sender, terminating and then message.
void TQLogHandler::HandleException(std::string_view sender, const std::exception& error, bool isTerminating) {
    HandleLog(error.what(), "");
    HandleLog(fmt::format("Runtime terminating:{}", TQPlugin::BoolText(isTerminating)), "");
    HandleLog(fmt::format("sender:{}", sender), "");
}

void TQLogHandler::DrawHidden() {
    if (DebugGui::Button("Show Logs"))
        m_stateMachine.SetState(eState::showAll);
    if (DebugGui::Button("Destroy"))
        Destroy();
}

void TQLogHandler::DrawAll() {
    if (DebugGui::Button("Hide"))
        m_stateMachine.SetState(eState::hidden);
    for (const Line& line : m_logs | std::views::reverse) {
        DebugGui::BeginRow();
        DebugGui::Label(line.message);
        const bool showsStack = DebugGui::Button("Show Stack");
        // The row is closed before the press is handled, since the return below would otherwise
        // leave it open.
        DebugGui::EndRow();
        if (showsStack) {
            // A copy, because the line itself may drop out of the queue while its stack is on
            // show.
            m_drawnStack = line.stackTrace;
            m_stateMachine.SetState(eState::showStack);
            return;
        }
    }
}

void TQLogHandler::DrawStack() {
    for (const std::string& call : Split(m_drawnStack, '\n'))
        DebugGui::Label(call);
    // Leads to the hidden view, not back to the list.
    if (DebugGui::Button("Hide"))
        m_stateMachine.SetState(eState::hidden);
}
