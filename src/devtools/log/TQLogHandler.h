#pragma once

#include <deque>

#include "common/TQStateMachine.h"
#include "engine/scene/Component.h"

/// The on-screen log console. While it is active it collects every line, with the calls that led to it.
class TQLogHandler : public Component {
public:
    enum class eState { hidden, showAll, showStack };
    friend EnumNames DescribeEnum(eState) { return NamesInOrder({"hidden", "showAll", "showStack"}); }

    struct Line {
        std::string message;
        std::string stackTrace;
    };

    /// It keeps fewer lines than this.
    static constexpr std::size_t MAX_LOGS = 500;

    static void Describe(TypeBuilder<TQLogHandler>& type);

    void OnActivate() override;
    void OnDeactivate() override;
    void OnDebugGui() override;

    void HandleLog(std::string_view logString, std::string stackTrace);
    void HandleException(std::string_view sender, const std::exception& error, bool isTerminating);
    /// Oldest first.
    const std::deque<Line>& Lines() const { return m_logs; }

    bool keepsBelow = false; ///< for a screen that has a box of its own on the right

private:
    void DrawHidden();
    void DrawAll();
    void DrawStack();

    TQPlugin::TQPattern::TQStateMachine<eState> m_stateMachine;
    std::deque<Line> m_logs;
    std::string m_drawnStack;
};
