/*
 * Checks how the data folder is worked out from the environment and the user's account. The
 * fixture unsets XDG_DATA_HOME, and each lookup sets or unsets HOME, clears the folder and asks
 * for it again. The second test does so in a child process, under a user number that has no
 * account.
 */
#include <optional>
#include <pwd.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "support/Environment.h"

namespace {

/// Puts back the folder that the other tests of the program were given.
class DataFolder : public testing::Test {
protected:
    // The folder is noted before XDG_DATA_HOME is unset, as asking for it afterwards could give
    // another one.
    DataFolder() : m_before(Files::DataFolder()) { m_environment.Unset("XDG_DATA_HOME"); }
    ~DataFolder() override { Files::SetDataFolder(m_before); }

    /// The folder found afresh with HOME set so, or unset.
    std::string FoundWith(const std::optional<std::string>& home) {
        if (home)
            m_environment.Set("HOME", *home);
        else
            m_environment.Unset("HOME");
        Files::SetDataFolder("");
        return Files::DataFolder();
    }

    ChangedEnvironment m_environment;

private:
    std::string m_before;
};

TEST_F(DataFolder, IsUnderTheAccountsHomeUnlessHomeNamesAnotherFromTheRoot) {
    const passwd* account = getpwuid(getuid());
    ASSERT_TRUE(account && account->pw_dir[0] == '/');
    const std::string accounts = std::string(account->pw_dir) + "/.local/share/zemikon";
    // An empty or relative HOME counts as none, and a slash at its end is not doubled.
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {"/srv/snow", "/srv/snow/.local/share/zemikon"},
        {std::nullopt, accounts},
        {"", accounts},
        {"snow", accounts},
        {"./", accounts},
        {"/srv/snow/", "/srv/snow/.local/share/zemikon"},
        {"/", "/.local/share/zemikon"},
    };
    for (const auto& [home, folder] : cases)
        EXPECT_EQ(FoundWith(home), folder) << "HOME=" << home.value_or("(unset)");

    m_environment.Set("XDG_DATA_HOME", "/srv/data/");
    EXPECT_EQ(FoundWith(std::nullopt), "/srv/data/zemikon");
    // A relative XDG_DATA_HOME is passed over like a relative HOME.
    m_environment.Set("XDG_DATA_HOME", "data");
    EXPECT_EQ(FoundWith(""), accounts);
}

TEST_F(DataFolder, WithoutAnyHomeTheGameStopsAndSaysHowToGiveOne) {
    // An account that the system has no entry for, as in a container started with a bare user number.
    constexpr uid_t kStranger = 2'147'000'001;
    ASSERT_EQ(getpwuid(kStranger), nullptr);
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can become an account without an entry";
    // The block runs in a child, so the change of user does not reach other tests. It exits with 2
    // if the user could not be changed, and 0 if a folder was found after all.
    EXPECT_EXIT(
        {
            if (setgid(kStranger) != 0 || setuid(kStranger) != 0)
                _exit(2);
            try {
                FoundWith("");
            } catch (const std::exception& error) {
                fprintf(stderr, "%s\n", error.what());
                _exit(1);
            }
            _exit(0);
        },
        testing::ExitedWithCode(1), "no home folder.*HOME.*--data-dir");
}

} // namespace
