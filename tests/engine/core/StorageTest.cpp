#include <atomic>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/core/Settings.h"
#include "support/EngineTest.h"
#include "support/OtherGame.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace fs = std::filesystem;

class Storage : public EngineTest {
protected:
    static std::string PreferencesFile() { return Files::DataFolder() + "/preferences.json"; }
};

/// Root reads files whatever their modes say. This takes that power from the thread for as long as it lives.
class WithoutOverridingModes {
public:
    WithoutOverridingModes() {
        syscall(SYS_capget, &m_header, m_before);
        __user_cap_data_struct lowered[2] = {m_before[0], m_before[1]};
        lowered[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
        syscall(SYS_capset, &m_header, lowered);
    }
    WithoutOverridingModes(const WithoutOverridingModes&) = delete;
    ~WithoutOverridingModes() { syscall(SYS_capset, &m_header, m_before); }

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_before[2]{};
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
        EXPECT_EQ(Preferences::SetAsideCopy(), PreferencesFile() + suffix);
        EXPECT_THAT(Preferences::SetAsideParts(), testing::IsEmpty());
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is damaged")));
    }
}

TEST_F(Storage, PreferencesThatCannotBeReadAreNeitherSetAsideNorSavedOver) {
    const std::string folder = Files::DataFolder();
    const std::string file = PreferencesFile();
    const auto aPipe = [&] {
        fs::remove(file);
        ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
        Preferences::Load();
    };
    const auto aDevice = [&] {
        fs::remove(file);
        fs::create_symlink("/dev/zero", file);
        Preferences::Load();
    };
    const auto aLoop = [&] {
        fs::remove(file);
        fs::create_symlink("preferences.json", file);
        Preferences::Load();
    };
    const auto modesFor = [&](const std::string& closed) {
        return [&, closed] {
            chmod(closed.c_str(), 0);
            const WithoutOverridingModes asAnyone;
            if (Files::Read(file))
                GTEST_SKIP() << "nothing stops this process from reading a file that nobody may read";
            Preferences::Load();
        };
    };
    // Those that need modes to count come last: where they cannot, the others have still been shown.
    const std::tuple<std::function<void()>, std::string, int, fs::file_type, std::string> ways[] = {
        {aPipe, "(it is not a regular file)", Files::kNotRegularFile, fs::file_type::fifo, ""},
        {aDevice, "(it is not a regular file)", Files::kNotRegularFile, fs::file_type::symlink, ""},
        {aLoop, fmt::format("({})", std::strerror(ELOOP)), ELOOP, fs::file_type::symlink, ""},
        {modesFor(file), "(Permission denied)", EACCES, fs::file_type::regular, file},
        {modesFor(folder), "(Permission denied)", EACCES, fs::file_type::regular, folder}};
    for (const auto& [makeUnreadable, why, code, kind, closed] : ways) {
        Preferences::SetInt("career", 1);
        ASSERT_TRUE(Preferences::Save());
        makeUnreadable();
        if (IsSkipped())
            return;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be read " + why)));
        EXPECT_FALSE(Preferences::Has("career"));
        EXPECT_EQ(Preferences::ReadFailure(), why.substr(1, why.size() - 2));
        EXPECT_EQ(Preferences::ReadFailureCode(), code) << why;

        Preferences::SetInt("career", 2);
        EXPECT_FALSE(Preferences::Save());
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nothing was saved")));
        EXPECT_EQ(Preferences::SaveFailure(), "") << "a save that could work has not failed";
        if (!closed.empty())
            chmod(closed.c_str(), 0700);
        EXPECT_EQ(fs::symlink_status(file).type(), kind) << why;
        EXPECT_FALSE(Files::Exists(file + ".damaged"));

        fs::remove(file);
        Preferences::Load();
    }
    EXPECT_EQ(fs::status("/dev/zero").type(), fs::file_type::character);
}

TEST_F(Storage, AWriteReplacesNoPipeOrDeviceAndFollowsNoLoop) {
    const std::string pipe = TempFolder() + "/pipe";
    const std::string toPipe = TempFolder() + "/to-pipe";
    const std::string loop = TempFolder() + "/loop";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    fs::create_symlink(pipe, toPipe);
    fs::create_symlink("loop", loop);
    for (const auto& [path, cause] :
         {std::pair{pipe, Files::kNotRegularFile}, {toPipe, Files::kNotRegularFile}, {loop, ELOOP}}) {
        errno = 0;
        EXPECT_FALSE(Files::WriteAtomically(path, "career")) << path;
        EXPECT_EQ(errno, cause) << path;
    }
    EXPECT_EQ(fs::symlink_status(pipe).type(), fs::file_type::fifo);
    EXPECT_EQ(fs::read_symlink(toPipe), pipe);
    EXPECT_EQ(fs::read_symlink(loop), "loop");
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr(pipe + ": it is not a regular file"),
                            HasSubstr(pipe + ": it is not a regular file"), HasSubstr(std::strerror(ELOOP))));
}

TEST_F(Storage, AFileSwappedForAPipeWhileItIsReadIsNeverTakenForIt) {
    const std::string path = TempFolder() + "/career";
    const std::string file = TempFolder() + "/file";
    const std::string pipe = TempFolder() + "/pipe";
    ASSERT_TRUE(Files::WriteAtomically(file, "career"));
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    ASSERT_EQ(link(file.c_str(), path.c_str()), 0);

    std::atomic<bool> done = false;
    std::thread swapper([&] {
        const std::string next = path + ".next";
        for (bool toPipe = true; !done; toPipe = !toPipe) {
            link((toPipe ? pipe : file).c_str(), next.c_str());
            rename(next.c_str(), path.c_str());
            // A read that opened the pipe for the file it had looked at waits for a writer: this one lets it go.
            if (const int writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); writer >= 0)
                close(writer);
        }
    });
    int wrong = 0;
    for (int read = 0; read < 2000; ++read) {
        std::string failure;
        const std::optional<std::string> bytes = Files::ReadRegular(path, failure);
        wrong += bytes ? *bytes != "career" : failure != "it is not a regular file";
    }
    done = true;
    swapper.join();
    EXPECT_EQ(wrong, 0);
}

TEST_F(Storage, ASaveThroughALinkReplacesWhatItLinksTo) {
    const std::string folder = Files::DataFolder() + "/saves";
    for (const auto& [link, target] : {std::pair(folder + "/absolute.json", folder + "/absolute.json"),
                                       std::pair(std::string("saves/relative.json"), folder + "/relative.json")}) {
        ASSERT_TRUE(Files::WriteAtomically(target, R"({"career": 1})"));
        fs::remove(PreferencesFile());
        fs::create_symlink(link, PreferencesFile());
        Preferences::Load();
        EXPECT_EQ(Preferences::GetInt("career"), 1);
        Preferences::SetInt("career", 2);
        ASSERT_TRUE(Preferences::Save());

        ASSERT_TRUE(fs::is_symlink(PreferencesFile())) << link;
        EXPECT_EQ(fs::read_symlink(PreferencesFile()), link);
        EXPECT_THAT(Files::Read(target), testing::Optional(HasSubstr(R"("career": 2)")));
    }
}

TEST_F(Storage, EachKindOfValueIsReadByItsOwnGetterAndAnyOtherSetsItAsideAlone) {
    struct Case {
        const char* stored;
        std::optional<int> asInt;
        std::optional<float> asFloat;
        std::optional<std::string> asText;
    };
    const Case cases[] = {
        {"-7", -7, {}, {}},
        {"2147483647", 2147483647, {}, {}},
        {"0.5", {}, 0.5f, {}},
        {"2.0", {}, 2.0f, {}},
        {"-1e38", {}, -1e38f, {}},
        {"1e-60", {}, 0.0f, {}},
        {"99999999999999999999", {}, 1e20f, {}},
        {"\"7\"", {}, {}, "7"},
        {"\"NaN\"", {}, {}, "NaN"},
        // What the career does not hold: other kinds, and numbers beyond an int or a float.
        {"true", {}, {}, {}},
        {"false", {}, {}, {}},
        {"null", {}, {}, {}},
        {"[1, 2]", {}, {}, {}},
        {"{\"a\": 1}", {}, {}, {}},
        {"3000000000", {}, {}, {}},
        {"-3000000000", {}, {}, {}},
        {"1e39", {}, {}, {}},
        {"-1e39", {}, {}, {}},
    };
    enum class Getter { Int, Float, Text };
    for (const auto& [stored, asInt, asFloat, asText] : cases) {
        for (const Getter getter : {Getter::Int, Getter::Float, Getter::Text}) {
            const std::string career = fmt::format(R"({{"career": 1, "value": {}, "zzz": "z"}})", stored);
            ASSERT_TRUE(Files::WriteAtomically(PreferencesFile(), career));
            Preferences::Load();
            bool isHeld = false;
            switch (getter) {
            case Getter::Int:
                EXPECT_EQ(Preferences::GetInt("value", 11), asInt.value_or(11)) << stored;
                isHeld = asInt.has_value();
                break;
            case Getter::Float:
                EXPECT_EQ(Preferences::GetFloat("value", 11.0f), asFloat.value_or(11.0f)) << stored;
                isHeld = asFloat.has_value();
                break;
            case Getter::Text:
                EXPECT_EQ(Preferences::GetString("value", "11"), asText.value_or("11")) << stored;
                isHeld = asText.has_value();
            }
            EXPECT_EQ(Preferences::GetInt("career"), 1) << stored;
            EXPECT_EQ(Preferences::GetString("zzz"), "z") << stored;
            EXPECT_EQ(Preferences::SetAsideParts(),
                      isHeld ? std::vector<std::string>{} : std::vector<std::string>{"value"})
                << stored << " read as getter " << static_cast<int>(getter);
            EXPECT_EQ(Preferences::Has("value"), isHeld) << stored;

            Preferences::SetInt("career", 2);
            ASSERT_TRUE(Preferences::Save());
            EXPECT_THAT(Files::Read(PreferencesFile()), testing::Optional(HasSubstr("\"career\": 2")));
            EXPECT_EQ(Files::Read(PreferencesFile())->find("\"value\"") != std::string::npos, isHeld) << stored;
            if (!isHeld) {
                EXPECT_EQ(Preferences::SetAsideCopy(), PreferencesFile() + ".backup");
                EXPECT_EQ(Files::Read(PreferencesFile() + ".backup"), career);
            }
            EXPECT_TRUE(TakeErrors().empty());
            fs::remove(PreferencesFile() + ".backup");
        }
    }
}

TEST_F(Storage, ANumberThatTheParserRefusesCostsOnlyItsKey) {
    // JSON sets no bound on numbers, and an editor may leave one misspelt. Neither a text nor a comment that holds one
    // is a number.
    const std::string career =
        "{\"career\": 1, \"big\": 1e400, \"low\": -2E+999, \"in\": [1, 1e400], \"tiny\": 1e-400,\n"
        "\"text\": \"1e400 \\\" 1e400\", // 1e400 \"\n"
        "/* 1e400 \" */ \"lead\": 010, \"last\": 1e400}";
    ASSERT_TRUE(Files::WriteAtomically(PreferencesFile(), career));
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("career"), 1);
    EXPECT_EQ(Preferences::GetFloat("tiny", 7.0f), 0.0f);
    EXPECT_EQ(Preferences::GetString("text"), "1e400 \" 1e400");
    EXPECT_THAT(Preferences::SetAsideParts(), ElementsAre("big", "low", "in", "lead", "last"));
    EXPECT_EQ(Files::Read(Preferences::SetAsideCopy()), career);
    Preferences::SetInt("career", 2);
    ASSERT_TRUE(Preferences::Save());
    EXPECT_EQ(Files::Read(PreferencesFile()),
              "{\n  \"career\": 2,\n  \"text\": \"1e400 \\\" 1e400\",\n  \"tiny\": 0.0\n}");

    // What is damaged otherwise is still set aside whole.
    ASSERT_TRUE(Files::WriteAtomically(PreferencesFile(), R"({"career": 1, "big": 1e400, "cut)"));
    Preferences::Load();
    EXPECT_FALSE(Preferences::Has("career"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is damaged")));
}

TEST_F(Storage, WhatAnEditorMayLeaveInATextOrTooDeepCostsOnlyItsKey) {
    // Control characters as they are, bytes of another encoding, and values nested beyond what is read.
    const std::string deep = std::string(101, '[') + std::string(101, ']');
    const std::string deeper = std::string(200'000, '[') + std::string(200'000, ']');
    const std::string career = fmt::format("{{\"career\": 1, \"raw\": \"a\tb\nc{}d\", \"name\": \"Zo\xEB\", "
                                           "\"n\xEBme\": 2, \"deep\": {}, \"deeper\": {{\"x\": {}}}, \"last\": 3}}",
                                           '\0', deep, deeper);
    ASSERT_TRUE(Files::WriteAtomically(PreferencesFile(), career));
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("career"), 1);
    EXPECT_EQ(Preferences::GetString("raw"), std::string("a\tb\nc\0d", 7));
    EXPECT_EQ(Preferences::GetString("name"), "Zo\uFFFD");
    EXPECT_EQ(Preferences::GetInt("n\uFFFDme"), 2);
    EXPECT_EQ(Preferences::GetInt("last"), 3);
    EXPECT_THAT(Preferences::SetAsideParts(), ElementsAre("name", "n\uFFFDme", "deep", "deeper"));
    EXPECT_EQ(Files::Read(Preferences::SetAsideCopy()), career);
    ASSERT_TRUE(Preferences::Save());
    Preferences::Load();
    EXPECT_THAT(Preferences::SetAsideParts(), testing::IsEmpty());
    EXPECT_EQ(Preferences::GetString("name"), "Zo\uFFFD");
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(Storage, ACopyOfWhatWasReadIsMadeOnlyOnce) {
    // As when a game ends before it saves, or a second game reads what the first one has already copied.
    const std::string career = R"({"career": 1, "odd": true})";
    ASSERT_TRUE(Files::WriteAtomically(PreferencesFile(), career));
    Preferences::Load();
    Preferences::Load();
    {
        OtherGame first(1);
        ASSERT_TRUE(first.Holds());
        ASSERT_TRUE(Files::WriteAtomically(PreferencesFile(), career));
        Preferences::Load(true);
        EXPECT_FALSE(Preferences::Save());
    }
    EXPECT_EQ(Preferences::SetAsideCopy(), PreferencesFile() + ".backup");
    EXPECT_FALSE(fs::exists(PreferencesFile() + ".backup2"));

    // Another reading is kept beside it.
    ASSERT_TRUE(Files::WriteAtomically(PreferencesFile(), R"({"career": 2, "odd": true})"));
    Preferences::Load();
    EXPECT_EQ(Preferences::SetAsideCopy(), PreferencesFile() + ".backup2");
    EXPECT_EQ(Files::Read(PreferencesFile() + ".backup"), career);
}

TEST_F(Storage, OfAKeyGivenTwiceTheLaterValueIsReadAndTheEarlierSetAside) {
    ASSERT_TRUE(Files::WriteAtomically(PreferencesFile(), R"({"a": 1, "b": true, "a": 2, "b": "later"})"));
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("a"), 2);
    EXPECT_EQ(Preferences::GetString("b"), "later");
    EXPECT_THAT(Preferences::SetAsideParts(), ElementsAre("a", "b"));
    EXPECT_EQ(Files::Read(Preferences::SetAsideCopy()), R"({"a": 1, "b": true, "a": 2, "b": "later"})");
}

TEST_F(Storage, WhatWasReadIsKeptBeforeAnyOfItIsSetAsideAndNoEarlierCopyIsReplaced) {
    for (const char* suffix : {".backup", ".backup2"}) {
        const std::string career = fmt::format(R"({{"career": 1, "from": "{}", "odd": true}})", suffix);
        ASSERT_TRUE(Files::WriteAtomically(PreferencesFile(), career));
        Preferences::Load();
        EXPECT_EQ(Preferences::SetAsideCopy(), PreferencesFile() + suffix);
        Preferences::SetInt("career", 2);
        ASSERT_TRUE(Preferences::Save());
        EXPECT_EQ(Files::Read(PreferencesFile() + suffix), career);
    }
    // A reader of a value that uses only part of it sets the rest aside the same way.
    Preferences::Load();
    EXPECT_EQ(Preferences::SetAsideCopy(), "");
    Preferences::NoteSetAside("from/part", "could not be used");
    EXPECT_THAT(Preferences::SetAsideParts(), ElementsAre("from/part"));
    EXPECT_EQ(Preferences::SetAsideCopy(), PreferencesFile() + ".backup3");
    EXPECT_EQ(Files::Read(PreferencesFile() + ".backup3"), Files::Read(PreferencesFile()));

    // What is read as another type after a save was saved as it was read, and so is in the copy.
    ASSERT_TRUE(Files::WriteAtomically(PreferencesFile(), R"({"career": 1, "counter": "7"})"));
    Preferences::Load();
    Preferences::SetInt("career", 2);
    ASSERT_TRUE(Preferences::Save());
    EXPECT_EQ(Preferences::GetInt("counter", -1), -1);
    EXPECT_THAT(Files::Read(Preferences::SetAsideCopy()), testing::Optional(HasSubstr(R"("counter": "7")")));
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(Storage, WhatCannotBeKeptIsNotSetAsideByTheNextSave) {
    const std::string career = fmt::format(R"({{"career": 1, "long": [{}1]}})", std::string(1 << 17, ' '));
    ASSERT_TRUE(Files::WriteAtomically(PreferencesFile(), career));
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit nearlyFull{1 << 16, before.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    Preferences::Load();
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_EQ(Preferences::GetInt("career"), 1);
    Preferences::SetInt("career", 2);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(Preferences::SaveFailureCode(), EFBIG);
    EXPECT_EQ(Files::Read(PreferencesFile()), career);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not write"), HasSubstr("could not be kept"),
                                          HasSubstr("nothing was saved")));

    Preferences::Load();
    EXPECT_EQ(Files::Read(Preferences::SetAsideCopy()), career);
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
    EXPECT_EQ(Preferences::SaveFailure(), std::strerror(EFBIG));
    EXPECT_EQ(Preferences::SaveFailureCode(), EFBIG);
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("career"), 1);
}

TEST_F(Storage, AFailedSaveTellsWhyAndTheNextSaveTriesAgain) {
    Preferences::SetInt("career", 1);
    const std::string folder = Files::DataFolder();
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(Files::WriteAtomically(folder, "a file where the folder was"));
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(Preferences::SaveFailure(), std::strerror(ENOTDIR));
    EXPECT_EQ(Preferences::SaveFailureCode(), ENOTDIR);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not write")));

    std::filesystem::remove(folder);
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(Preferences::SaveFailure(), "");
    EXPECT_EQ(Preferences::SaveFailureCode(), 0);
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("career"), 1);
}

TEST_F(Storage, ASecondGameOnTheFolderNeverSavesAndOneThatDiedKeepsNobodyOut) {
    OtherGame first(1);
    ASSERT_TRUE(first.Holds());
    Preferences::Load(true);
    EXPECT_TRUE(Preferences::IsHeldElsewhere());
    EXPECT_EQ(Preferences::GetInt("career"), 1);
    Preferences::SetInt("career", 2);
    EXPECT_FALSE(Preferences::Save());

    first.Kill();
    Preferences::Load(true);
    EXPECT_FALSE(Preferences::IsHeldElsewhere());
    EXPECT_EQ(Preferences::GetInt("career"), 1);
    Preferences::SetInt("career", 3);
    EXPECT_TRUE(Preferences::Save());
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
