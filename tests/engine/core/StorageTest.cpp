#include <csignal>
#include <sys/resource.h>

#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/core/Settings.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Storage : public EngineTest {
protected:
    static std::string PreferencesFile() { return Files::DataFolder() + "/preferences.json"; }
};

TEST_F(Storage, PreferencesKeepTheirTypesAcrossARestart) {
    Preferences::SetInt("int", -3);
    Preferences::SetFloat("whole", 2.0f);
    Preferences::SetFloat("tenth", 0.1f);
    Preferences::SetFloat("nan", NAN);
    Preferences::SetString("text", "<a b=\"눈\">\n");
    Restart();

    EXPECT_EQ(Preferences::GetInt("int"), -3);
    EXPECT_EQ(Preferences::GetFloat("whole"), 2.0f);
    EXPECT_EQ(Preferences::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(Preferences::GetString("text"), "<a b=\"눈\">\n");
    EXPECT_EQ(Preferences::GetInt("whole", 9), 9);
}

TEST_F(Storage, TheFileHoldsOneKeyALineInKeyOrder) {
    Preferences::SetString("b", "\"tw\u00f6\"");
    Preferences::SetFloat("a", 0.1f);
    Preferences::SetInt("C", -3);
    ASSERT_TRUE(Preferences::Save());
    EXPECT_EQ(Files::Read(PreferencesFile()), "{\n  \"C\": -3,\n  \"a\": 0.1,\n  \"b\": \"\\\"tw\u00f6\\\"\"\n}");
}

TEST_F(Storage, DamagedPreferencesAreSetAsideNotOverwritten) {
    for (const auto& [damage, suffix] : {std::pair{"{\"PROFILES\": \"cut o", ".damaged"}, {"[1]", ".damaged2"}}) {
        ASSERT_TRUE(Files::WriteAtomically(PreferencesFile(), damage));
        Preferences::Load();
        Preferences::SetInt("fresh", 1);
        EXPECT_TRUE(Preferences::Save());
        EXPECT_EQ(Files::Read(PreferencesFile() + suffix), damage);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is damaged")));
    }
}

TEST_F(Storage, AFailedWriteIsReportedAndLeavesTheOldFile) {
    Preferences::SetInt("career", 1);
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetString("career", std::string(1 << 20, 'x'));

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit nearlyFull{1 << 16, before.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    EXPECT_FALSE(Preferences::Save());
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not write")));
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("career"), 1);
}

TEST_F(Storage, SettingsAreCheckedAgainstTheDefaults) {
    WriteContent("Settings.json", R"({"web": {"host": "", "port": 1}})");
    const std::string file = TempFolder() + "/mine.json";
    const auto load = [&](std::string_view text) {
        ASSERT_TRUE(Files::WriteAtomically(file, text));
        Settings::Load(file);
    };

    load(R"({"web": {"port": 2}})");
    EXPECT_EQ(Settings::Get("web.port").AsInt(), 2);
    EXPECT_EQ(Settings::Get("web.host").AsString(), "");
    EXPECT_THAT([&] { load(R"({"web": {"hots": ""}})"); },
                ThrowsMessage<ContentError>(HasSubstr("mine.json: web: there is no setting \"hots\"")));
    EXPECT_THAT([&] { load(R"({"web": {"port": "2"}})"); },
                ThrowsMessage<ContentError>(HasSubstr("port: expected a number")));
    EXPECT_THAT([&] { load(R"({"web": {"port": 1.5}})"); },
                ThrowsMessage<ContentError>(HasSubstr("port: expected a whole number")));
    EXPECT_THROW(Settings::Load(TempFolder() + "/absent.json"), ContentError);
}

TEST_F(Storage, AResourcePathCannotLeaveTheContentFolder) {
    WriteContent("Inside/file.json", "{}");
    ASSERT_TRUE(Files::WriteAtomically(TempFolder() + "/secret.json", "{}"));
    EXPECT_TRUE(Resources::HasJson("Inside/file"));
    for (const std::string& path :
         {std::string("../secret"), std::string("Inside/../../secret"), TempFolder() + "/secret"})
        EXPECT_FALSE(Resources::HasJson(path)) << path;

    WriteContent("Sly.json", R"({"alias": "../secret"})");
    EXPECT_THROW(Resources::ReadJson("Sly"), ContentError);
}

} // namespace
