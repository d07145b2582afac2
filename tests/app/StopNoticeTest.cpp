/*
 * Checks where the reason for a stop is told: it is logged as an error in either case, and without
 * a terminal it also goes to a window, broken into lines. The question for a terminal and the
 * window itself are callbacks, so the tests put in lambdas that answer and record.
 */
#include <ranges>

#include "app/StopNotice.h"
#include "engine/core/Text.h"
#include "support/EngineTest.h"

namespace {

using StopNoticeTest = EngineTest;

TEST_F(StopNoticeTest, WithoutATerminalTheReasonIsAlsoShownInAWindow) {
    for (const bool hasTerminal : {true, false}) {
        std::vector<std::string> shown;
        // Both lambdas hold locals of this pass by reference, so the notice is made anew for each
        // pass.
        const StopNotice notice{.hasTerminal = [&] { return hasTerminal; },
                                .showInWindow = [&](const std::string& text) { shown.push_back(text); }};
        notice.Tell("the setting \"match.port\" is not a port number");
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("\"match.port\" is not a port number")));
        if (hasTerminal)
            EXPECT_THAT(shown, testing::IsEmpty());
        else
            EXPECT_THAT(shown,
                        testing::ElementsAre("Zemikon has stopped: the setting \"match.port\" is not a port number"));
    }
}

TEST_F(StopNoticeTest, ALongReasonIsShownInLinesThatFitTheScreen) {
    std::string shown;
    const StopNotice notice{.hasTerminal = [] { return false; },
                            .showInWindow = [&](const std::string& text) { shown = text; }};
    const std::string reason =
        "there is no home folder to keep Zemikon's files in: HOME is \"<home>\", not a folder from the root, and "
        "account 1000 has none (the system has no entry for it); set HOME, or start with --data-dir DIR";
    notice.Tell(reason);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("--data-dir DIR")));

    std::string joined;
    for (const std::string_view line : std::views::split(shown, '\n') | std::views::transform([](auto part) {
                                           return std::string_view(part.begin(), part.end());
                                       })) {
        // Letters are counted after decoding, since a letter outside ASCII takes several bytes in
        // UTF-8.
        EXPECT_LE(DecodeUtf8(line).size(), StopNotice::kWindowLetters) << line;
        // Joining with one space gives back the whole reason only if each line break took the
        // place of exactly one space, so a word that was cut or lost would show in the comparison
        // below.
        joined += (joined.empty() ? "" : " ") + std::string(line);
    }
    EXPECT_EQ(joined, "Zemikon has stopped: " + reason);
}

} // namespace
