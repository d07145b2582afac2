/*
 * Checks that a reset puts back the values that variables had when they were registered, and runs
 * the registered functions in reverse order.
 */
#include <gmock/gmock.h>

#include "engine/core/Statics.h"

namespace {

int s_count = 3;
std::string s_name = "first";
std::vector<std::string> s_heard;
// Runs after the two variables above have their first values, which it notes.
const bool s_restored = Statics::RestoreOnReset(s_count, s_name);
const bool s_earlier = Statics::OnReset([] { s_heard.emplace_back("earlier"); });
const bool s_later = Statics::OnReset([] { s_heard.emplace_back("later"); });

TEST(Statics, AResetGivesBackTheFirstValuesAndUndoesTheLastRegisteredFirst) {
    s_count = 7;
    s_name = "changed";
    s_heard.clear();
    Statics::Reset();
    EXPECT_EQ(s_count, 3);
    EXPECT_EQ(s_name, "first");
    EXPECT_THAT(s_heard, testing::ElementsAre("later", "earlier"));
}

} // namespace
