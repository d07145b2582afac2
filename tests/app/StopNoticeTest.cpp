#include "app/StopNotice.h"
#include "support/EngineTest.h"

namespace {

using StopNoticeTest = EngineTest;

TEST_F(StopNoticeTest, WithoutATerminalTheReasonIsAlsoShownInAWindow) {
    for (const bool hasTerminal : {true, false}) {
        std::vector<std::string> shown;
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

} // namespace
