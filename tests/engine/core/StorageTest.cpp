/*
 * Exercises the saved career, the settings and the content files against real files, links, pipes,
 * locks and processes in a temporary folder. A typical test writes preferences.json, loads it,
 * changes a value, saves, and compares the file, the failure and the errors taken with TakeErrors.
 * Load(true) also tries to hold the data folder, against which OtherGame plays a second game. The
 * helpers below take root's power over file modes away or hold a lock from another process, and
 * swappers exchange names while saves run.
 */
#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <linux/capability.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/core/Settings.h"
#include "support/EngineTest.h"
#include "support/FolderSwapper.h"
#include "support/NearlyFullDisk.h"
#include "support/OtherGame.h"
#include "support/PipeReleaser.h"
#include "support/PlantedDraft.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using namespace std::chrono_literals;

namespace fs = std::filesystem;

/// Far larger than a file of any kind may be. Made sparse, it takes no room on the disk.
constexpr std::uintmax_t kGiant = std::uintmax_t{1} << 30;

class Storage : public EngineTest {
protected:
    // Worked out at each call, so that it follows a data folder that a test has changed.
    static std::string PreferencesFile() { return Files::DataFolder() + "/preferences.json"; }
};

/// Root reads files whatever their modes say. This takes that power from the thread for as long as it lives.
class WithoutOverridingModes {
public:
    // Notes the thread's capabilities and then lowers the effective set alone. The permitted set
    // keeps both powers, which is what allows the destructor to raise them again.
    WithoutOverridingModes() {
        syscall(SYS_capget, &m_header, m_before);
        __user_cap_data_struct lowered[2] = {m_before[0], m_before[1]};
        // The two capabilities have the numbers 1 and 2, so the bits cleared are 2 | 4 = 6, in the
        // first of the two 32-bit words.
        lowered[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
        syscall(SYS_capset, &m_header, lowered);
    }
    // A copy would put the capabilities back twice, the first time while the original still counts
    // on them being gone.
    WithoutOverridingModes(const WithoutOverridingModes&) = delete;
    ~WithoutOverridingModes() { syscall(SYS_capset, &m_header, m_before); }

private:
    // Version 3 of the interface passes the sets as two 32-bit words each, hence the arrays of
    // two. The process number 0 names the calling thread.
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_before[2]{};
};

/// Another program, which holds a lock on the path, as `flock PATH COMMAND` does, until it is destroyed.
class LockHolder {
public:
    // Forks a child that takes the lock, reports it through `ready` and then waits on `m_hold`.
    // The constructor returns once the child has answered, so the lock is held by the time the
    // test goes on.
    explicit LockHolder(const std::string& path) {
        int ready[2];
        if (pipe(ready) != 0 || pipe(m_hold) != 0)
            throw std::runtime_error("cannot make a pipe");
        m_process = fork();
        if (m_process == 0) {
            char nothing = 0;
            // A lock taken with flock belongs to the open file, so the child opens the path
            // itself. Opening for reading is enough for it, and is the way that also works for a
            // folder.
            const int locked = open(path.c_str(), O_RDONLY);
            // Nothing is written to `m_hold`, and the child has its writing end open too, so the
            // read lasts until the child is killed. A signal that only interrupts the read starts
            // it again.
            if (locked >= 0 && flock(locked, LOCK_EX) == 0 && write(ready[1], "y", 1) == 1)
                while (read(m_hold[0], &nothing, 1) < 0 && errno == EINTR) {
                }
            // Ends the child without running the exit handlers and destructors of the test
            // program, which the fork copied.
            _exit(0);
        }
        // Once the parent's writing end is closed, a child that ends without the lock gives an end
        // of file below. With it left open, the read would wait forever.
        close(ready[1]);
        char held = 'n';
        if (read(ready[0], &held, 1) != 1 || held != 'y')
            ADD_FAILURE() << "nothing holds " << path;
        close(ready[0]);
    }
    LockHolder(const LockHolder&) = delete;
    ~LockHolder() {
        // Killing the child closes its open file and with it gives up the lock. Waiting for its
        // end makes sure that the lock is gone when the destructor returns, and leaves no dead
        // process behind.
        kill(m_process, SIGKILL);
        waitpid(m_process, nullptr, 0);
        close(m_hold[0]);
        close(m_hold[1]);
    }

private:
    pid_t m_process = 0;
    int m_hold[2] = {-1, -1};
};

/// The names in a folder, in order.
std::vector<std::string> NamesIn(int folder) {
    std::vector<std::string> names;
    // Goes through the open descriptor and not through a path, so the folder listed is the one
    // that was opened, whatever name it bears by now.
    for (const auto& entry : fs::directory_iterator(fmt::format("/proc/self/fd/{}", folder)))
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

TEST_F(Storage, PreferencesKeepTheirTypesAcrossARestart) {
    Preferences::SetInt("int", -3);
    Preferences::SetFloat("whole", 2.0f);
    Preferences::SetFloat("tenth", 0.1f);
    // JSON has no number for NaN. Its value is not checked after the restart, but it must not keep
    // the others from being read.
    Preferences::SetFloat("nan", NAN);
    Preferences::SetString("text", "<a b=\"눈\">\n");
    Restart();

    EXPECT_EQ(Preferences::GetInt("int"), -3);
    EXPECT_EQ(Preferences::GetFloat("whole"), 2.0f);
    EXPECT_EQ(Preferences::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(Preferences::GetString("text"), "<a b=\"눈\">\n");
    // The value was stored as a float, so it is no int even though 2.0 has no fraction, and the
    // fallback 9 comes back.
    EXPECT_EQ(Preferences::GetInt("whole", 9), 9);
}

TEST_F(Storage, TheFileHoldsOneKeyALineInKeyOrder) {
    Preferences::SetString("b", "\"tw\u00f6\"");
    Preferences::SetFloat("a", 0.1f);
    Preferences::SetInt("C", -3);
    ASSERT_TRUE(Preferences::Save());
    // Keys are in the order of their bytes, so "C" comes before "a". The quotes inside the text
    // are escaped, while the letter beyond ASCII is written as it is.
    EXPECT_EQ(Files::Read(PreferencesFile()), "{\n  \"C\": -3,\n  \"a\": 0.1,\n  \"b\": \"\\\"tw\u00f6\\\"\"\n}");
}

TEST_F(Storage, DamagedPreferencesAreSetAsideNotOverwritten) {
    // Only a file in which no career can be found; one cut off is read up to where it ends.
    for (const auto& [damage, suffix] : {std::pair{"\"cut o", ".damaged"}, {"[1]", ".damaged2"}}) {
        // The first round leaves its text under .damaged. The second must therefore go to
        // .damaged2, and the first copy stays as it is.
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

TEST_F(Storage, ADamagedCareerIsLeftWhereItIsOnceEveryNameForItIsTaken) {
    // Taken from the default policy, so that the loop below uses up exactly the names there are.
    constexpr int kNames = Preferences::Policy{}.mostDamagedCopies;
    for (int number = 1; number <= kNames; ++number)
        ASSERT_TRUE(Files::WriteAtomically(PreferencesFile() + ".damaged" + (number == 1 ? "" : std::to_string(number)),
                                           fmt::format("earlier {}", number)));
    ASSERT_TRUE(Files::WriteAtomically(PreferencesFile(), "[1]"));
    Preferences::Load();
    Preferences::SetInt("fresh", 1);
    // With no name left for the damaged file, a save would replace the last copy of it. It is
    // refused with EEXIST instead.
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(Preferences::SaveFailure()->Code(), EEXIST);
    EXPECT_EQ(Files::Read(PreferencesFile()), "[1]");
    EXPECT_EQ(Files::Read(PreferencesFile() + ".damaged"), "earlier 1");
    EXPECT_FALSE(Files::Exists(PreferencesFile() + ".damaged" + std::to_string(kNames + 1)));
    m_engine.reset(); // whose last save fails too
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("is damaged"), HasSubstr("nothing was saved"), HasSubstr("nothing was saved")));
}

TEST_F(Storage, PreferencesThatCannotBeReadAreNeitherSetAsideNorSavedOver) {
    const std::string folder = Files::DataFolder();
    const std::string file = PreferencesFile();
    // These lambdas each replace or close the career file that the loop has just saved, and then
    // load it. They run inside the loop, so the paths they refer to still exist.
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
        // The link names itself, so following it does not end and the system answers ELOOP.
        fs::create_symlink("preferences.json", file);
        Preferences::Load();
    };
    const auto aGiant = [&] {
        ASSERT_TRUE(Files::WriteAtomically(file, "{}"));
        fs::resize_file(file, kGiant);
        Preferences::Load();
    };
    // `closed` is either the file or its folder: a folder without rights hides the file, though
    // the file's own mode is unchanged. It is captured by value, as the lambda given back outlives
    // this call.
    const auto modesFor = [&](const std::string& closed) {
        return [&, closed] {
            chmod(closed.c_str(), 0);
            // Lasts until the lambda returns. A test run as root has its power back before the
            // save that follows, so that save is refused for what the load found and not for the
            // mode.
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
        {aGiant, fmt::format("({})", std::strerror(EFBIG)), EFBIG, fs::file_type::regular, ""},
        {modesFor(file), "(Permission denied)", EACCES, fs::file_type::regular, file},
        {modesFor(folder), "(Permission denied)", EACCES, fs::file_type::regular, folder}};
    for (const auto& [makeUnreadable, why, code, kind, closed] : ways) {
        Preferences::SetInt("career", 1);
        ASSERT_TRUE(Preferences::Save());
        makeUnreadable();
        // A skip inside the lambda leaves only the lambda, so the loop has to be left here.
        if (IsSkipped())
            return;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be read " + why)));
        EXPECT_FALSE(Preferences::Has("career"));
        // `why` is written with its brackets, as the error shows it. The substring drops one
        // character at each end.
        EXPECT_EQ(Preferences::ReadFailure()->Words(), why.substr(1, why.size() - 2));
        EXPECT_EQ(Preferences::ReadFailure()->Code(), code) << why;

        Preferences::SetInt("career", 2);
        EXPECT_FALSE(Preferences::Save());
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nothing was saved")));
        // The refusal comes from the failed read. It is told as an error, but it is not a failure
        // of the save itself.
        EXPECT_FALSE(Preferences::SaveFailure()) << "a save that could work has not failed";
        // Opened before the checks below, since a closed folder would hide the file from them.
        if (!closed.empty())
            chmod(closed.c_str(), 0700);
        EXPECT_EQ(fs::symlink_status(file).type(), kind) << why;
        EXPECT_FALSE(Files::Exists(file + ".damaged"));

        // With the unreadable thing gone, this load ends the refusal, so that the next way can
        // save its career first.
        fs::remove(file);
        Preferences::Load();
    }
    // The second way led to this device through a link, and neither the load nor the save may have
    // replaced it.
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
        const Files::Result<> written = Files::WriteAtomically(path, "career");
        EXPECT_FALSE(written) << path;
        EXPECT_EQ(written.Why().Code(), cause) << path;
    }
    // A write that renamed a new file over one of these names would leave a regular file there.
    // The pipe and both links must still be what they were.
    EXPECT_EQ(fs::symlink_status(pipe).type(), fs::file_type::fifo);
    EXPECT_EQ(fs::read_symlink(toPipe), pipe);
    EXPECT_EQ(fs::read_symlink(loop), "loop");
    // The first two errors both name the pipe: the link to it is followed before what it leads to
    // is judged.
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
    // `path` is a second name of the file, so it can be turned to the pipe and back again while
    // both originals stay in place.
    ASSERT_EQ(link(file.c_str(), path.c_str()), 0);

    std::atomic<bool> done = false;
    std::thread swapper([&] {
        const std::string next = path + ".next";
        for (bool toPipe = true; !done; toPipe = !toPipe) {
            // The new name is made beside `path` and renamed over it, so `path` exists at each
            // moment and a read cannot fail for want of it. The turns alternate because a rename
            // between two names of the same file does nothing.
            link((toPipe ? pipe : file).c_str(), next.c_str());
            rename(next.c_str(), path.c_str());
            // A read that opened the pipe for the file it had looked at waits for a writer: this one lets it go.
            if (const int writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); writer >= 0)
                close(writer);
        }
    });
    int wrong = 0;
    for (int read = 0; read < 2000; ++read) {
        const Files::Result<std::string> bytes = Files::Read(path, Files::kMostBytes);
        // Two answers are right: the whole text of the file, or the refusal of the pipe. An empty
        // text, a part of it or another cause counts as wrong.
        wrong += bytes ? *bytes != "career" : bytes.Why().Words() != "it is not a regular file";
    }
    // The thread uses this flag and the paths by reference, so it is stopped and joined before
    // they go out of scope.
    done = true;
    swapper.join();
    EXPECT_EQ(wrong, 0);
}

TEST_F(Storage, ASaveThroughALinkReplacesWhatItLinksTo) {
    const std::string folder = Files::DataFolder() + "/saves";
    // The relative link is resolved from the folder in which the link stands, here the data
    // folder, and not from the working directory.
    for (const auto& [link, target] : {std::pair(folder + "/absolute.json", folder + "/absolute.json"),
                                       std::pair(std::string("saves/relative.json"), folder + "/relative.json")}) {
        ASSERT_TRUE(Files::WriteAtomically(target, R"({"career": 1})"));
        fs::remove(PreferencesFile());
        fs::create_symlink(link, PreferencesFile());
        Preferences::Load();
        EXPECT_EQ(Preferences::GetInt("career"), 1);
        Preferences::SetInt("career", 2);
        ASSERT_TRUE(Preferences::Save());

        // The save must reach the target and leave the link alone: neither replaced by a file nor
        // rewritten to another path.
        ASSERT_TRUE(fs::is_symlink(PreferencesFile())) << link;
        EXPECT_EQ(fs::read_symlink(PreferencesFile()), link);
        EXPECT_THAT(Files::Read(target), testing::Optional(HasSubstr(R"("career": 2)")));
    }
}

TEST_F(Storage, EachKindOfValueIsReadByItsOwnGetterAndAnyOtherSetsItAsideAlone) {
    // What each getter must give for a stored value. An empty optional means that the getter gives
    // its fallback and that the value is set aside.
    struct Case {
        const char* stored;
        std::optional<int> asInt;
        std::optional<float> asFloat;
        std::optional<std::string> asText;
    };
    // A whole number is no float: the float getter refuses -7 and also 3000000000, which is past
    // an int as well, so no getter takes it. 99999999999999999999, past 64 bits, is taken as the
    // float 1e20. 1e-60 is too small for a float and reads as 0, whereas 1e39 is too large and is
    // set aside.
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
        // The file is written and loaded afresh for each getter, as a wrong getter sets the value
        // aside and the next one would not find it.
        for (const Getter getter : {Getter::Int, Getter::Float, Getter::Text}) {
            // The value stands between two sound members, which must still be read and saved
            // whatever becomes of it.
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
            // A value that its own getter has read is written again. One that was set aside is
            // gone from the file and lives on in the backup checked below.
            EXPECT_EQ(Files::Read(PreferencesFile())->find("\"value\"") != std::string::npos, isHeld) << stored;
            if (!isHeld) {
                EXPECT_EQ(Preferences::SetAsideCopy(), PreferencesFile() + ".backup");
                EXPECT_EQ(Files::Read(PreferencesFile() + ".backup"), career);
            }
            EXPECT_TRUE(TakeErrors().empty());
            // Leaves the name free for the next round, whose copy would otherwise be called
            // .backup2. Removing a file that does not exist does nothing here.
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
    // Too small is not too large: 1e-400 reads as 0 and stays in the career, while 1e400 has no
    // value that could stand for it.
    EXPECT_EQ(Preferences::GetFloat("tiny", 7.0f), 0.0f);
    EXPECT_EQ(Preferences::GetString("text"), "1e400 \" 1e400");
    // An array goes as a whole for one such number in it, and 010 is refused for its leading zero.
    // The keys are told in the order of the text.
    EXPECT_THAT(Preferences::SetAsideParts(), ElementsAre("big", "low", "in", "lead", "last"));
    EXPECT_EQ(Files::Read(Preferences::SetAsideCopy()), career);
    Preferences::SetInt("career", 2);
    ASSERT_TRUE(Preferences::Save());
    // The save writes the three keys that are left, sorted and without the comments. The tiny
    // number is now 0.0, so its first spelling is found in the copy alone.
    EXPECT_EQ(Files::Read(PreferencesFile()),
              "{\n  \"career\": 2,\n  \"text\": \"1e400 \\\" 1e400\",\n  \"tiny\": 0.0\n}");

    // A career cut off in a number still gives what comes before it.
    ASSERT_TRUE(Files::WriteAtomically(PreferencesFile(), R"({"career": 1, "big": 1e400, "cut)"));
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("career"), 1);
    // The text ends inside the key, before any value, and the part of the key that is there is
    // what is told.
    EXPECT_THAT(Preferences::SetAsideParts(), ElementsAre("big", "cut"));
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(Storage, ASlipInAHandEditedCareerCostsOnlyTheValueItTouches) {
    // `setAside` names the keys whose value was lost, or the text that belongs to no key. `mended`
    // names those that were read, but not as they are written.
    struct Case {
        std::string career;
        std::vector<std::string> setAside;
        std::vector<std::string> mended;
    };
    // Each text must give 7 for the career and a name that begins with SNOW, whatever stands
    // beside them. Where the career is given as 6 and then as 7, the later one counts and the key
    // is told as mended.
    const Case cases[] = {
        {"\xEF\xBB\xBF{\"career\": 7, \"name\": \"SNOWFOX\"}", {}, {}},
        {R"({"career": 7, "name": "SNOWFOX", "runs": [1, 2,],})", {"runs"}, {}},
        {R"({"odd": True, "career": 7, "name": "SNOWFOX"})", {"odd"}, {}},
        {R"({"career": 7, "odd": NaN, "name": "SNOWFOX", "also": -Infinity})", {"odd", "also"}, {}},
        {R"({"career": 7 "name": "SNOWFOX"})", {}, {}},
        {R"({"career": 7}, "name": "SNOWFOX"})", {}, {}},
        {R"({"career": 7,, "name": "SNOWFOX", "odd": {"a": 1,,}})", {"odd"}, {}},
        {R"({"odd": [1, }, "career": 7, "name": "SNOWFOX"})", {"odd"}, {}},
        {R"({"career": 7, "odd" 3, "name": "SNOWFOX"})", {"odd"}, {}},
        {R"({"career": 7, "name": "SNOWFOX", "cut": "half)", {"cut"}, {}},
        {"{\"career\": 7, \"name\": \"SNOWFOX\"\n", {}, {}},
        {R"({"career": 7, "name": "SNOW\uD800FOX"})", {}, {"name"}},
        {R"({"career": 6, "name": "SNOWFOX", "career": 7})", {}, {"career"}},
        // A quote or a bracket left out costs the member whose line it is on, not every member after it.
        {"{\n  \"odd\": \"half,\n  \"career\": 7,\n  \"name\": \"SNOWFOX\"\n}", {"odd"}, {}},
        {"{\n  \"career\": 7,\n  \"odd\": \"a\\\",\n  \"name\": \"SNOWFOX\"\n}", {"odd"}, {}},
        {"{\n  \"odd\": [1, 2,\n  \"career\": 7,\n  \"name\": \"SNOWFOX\"\n}", {"odd"}, {}},
        {"{\n  \"odd\": {\"half\": 1,\n  \"career\": 7,\n  \"name\": \"SNOWFOX\"\n}", {"odd"}, {}},
        // A stray mark, a brace missing or too many, or what follows the end, costs nothing.
        {"{\n  \"career\": 7,:\n  \"name\": \"SNOWFOX\"\n]\n}", {}, {}},
        {"{\n  \"career\": 7,{\n  \"name\": \"SNOWFOX\"\n}", {}, {}},
        {"\n  \"career\": 7,\n  \"name\": \"SNOWFOX\"\n}", {}, {}},
        {"{\n  \"career\": 7\n}\n  \"name\": \"SNOWFOX\"\n}}", {}, {}},
        {"{}\n  \"career\": 7,\n  \"name\": \"SNOWFOX\"\n}", {}, {}},
        {"{\"career\": 7, \"name\": \"SNOWFOX\"} and more", {"and more"}, {}},
        // A number where the text ends, before its line ends, may have lost digits.
        {R"({"name": "SNOWFOX", "career": 7, "cut": 12)", {"cut"}, {}},
        {"{\"name\": \"SNOWFOX\", \"career\": 7\n", {}, {}},
    };
    for (const Case& each : cases) {
        ASSERT_TRUE(Files::WriteAtomically(PreferencesFile(), each.career));
        Preferences::Load();
        EXPECT_EQ(Preferences::GetInt("career"), 7) << each.career;
        // One case has half a surrogate pair inside the name, so only its beginning is the same in
        // all of them.
        EXPECT_THAT(Preferences::GetString("name"), testing::StartsWith("SNOW")) << each.career;
        EXPECT_EQ(Preferences::SetAsideParts(), each.setAside) << each.career;
        EXPECT_EQ(Preferences::MendedParts(), each.mended) << each.career;
        const bool isTold = !each.setAside.empty() || !each.mended.empty();
        // A copy of the text is kept just when something was set aside or mended. A slip that cost
        // nothing, such as a comma left out, makes none.
        EXPECT_EQ(Files::Read(Preferences::SetAsideCopy()) == each.career, isTold) << each.career;
        // Takes the copies away together with the career, so that the next case begins with an
        // empty folder.
        fs::remove_all(Files::DataFolder());
    }
    // The folder is gone, but the values of the last case are still in memory.
    EXPECT_EQ(Preferences::GetString("name"), "SNOWFOX");
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(Storage, ReadingAValueAsAnotherTypeWritesNothingUntilTheNextSave) {
    const std::string career = R"({"career": 1, "counter": "7"})";
    ASSERT_TRUE(Files::WriteAtomically(PreferencesFile(), career));
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("counter", -1), -1);
    EXPECT_THAT(Preferences::SetAsideParts(), ElementsAre("counter"));
    // So far the value has been set aside in memory alone: no copy is named, and the folder holds
    // the career and nothing else.
    EXPECT_EQ(Preferences::SetAsideCopy(), "");
    EXPECT_EQ(std::distance(fs::directory_iterator(Files::DataFolder()), fs::directory_iterator()), 1);
    // This save drops the text "7" from the career, so it first keeps a copy of the file as it was
    // read.
    ASSERT_TRUE(Preferences::Save());
    EXPECT_EQ(Preferences::SetAsideCopy(), PreferencesFile() + ".backup");
    EXPECT_EQ(Files::Read(PreferencesFile() + ".backup"), career);
}

TEST_F(Storage, WhatAnEditorMayLeaveInATextOrTooDeepCostsOnlyItsKey) {
    // Control characters as they are, bytes of another encoding, and values nested beyond what is read.
    const std::string deep = std::string(101, '[') + std::string(101, ']');
    // A reader that calls itself once for each level would need 200,000 nested calls for this
    // value, so the test also shows that its depth cannot exhaust the stack.
    const std::string deeper = std::string(200'000, '[') + std::string(200'000, ']');
    const std::string career = fmt::format("{{\"career\": 1, \"raw\": \"a\tb\nc{}d\", \"name\": \"Zo\xEB\", "
                                           "\"n\xEBme\": 2, \"deep\": {}, \"deeper\": {{\"x\": {}}}, \"last\": 3}}",
                                           '\0', deep, deeper);
    ASSERT_TRUE(Files::WriteAtomically(PreferencesFile(), career));
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("career"), 1);
    // Of them, only U+0000 is a flaw: what reads the text, as XML does, may end it there.
    EXPECT_EQ(Preferences::GetString("raw"), "a\tb\nc\uFFFDd");
    // The byte EB does not form a character in UTF-8 here. It is replaced by U+FFFD, in a text
    // and, as the next line shows, in a key too.
    EXPECT_EQ(Preferences::GetString("name"), "Zo\uFFFD");
    EXPECT_EQ(Preferences::GetInt("n\uFFFDme"), 2);
    EXPECT_EQ(Preferences::GetInt("last"), 3);
    EXPECT_THAT(Preferences::SetAsideParts(), ElementsAre("deep", "deeper"));
    EXPECT_THAT(Preferences::MendedParts(), ElementsAre("raw", "name", "n\uFFFDme"));
    EXPECT_EQ(Files::Read(Preferences::SetAsideCopy()), career);
    ASSERT_TRUE(Preferences::Save());
    Preferences::Load();
    // The saved file holds the mended texts and no longer the two deep values, so a second reading
    // finds nothing to set aside.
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
        // The other game has saved a career of its own in the folder, so the text is put back for
        // this game to read once more.
        ASSERT_TRUE(Files::WriteAtomically(PreferencesFile(), career));
        Preferences::Load(true);
        EXPECT_FALSE(Preferences::Save());
    }
    // The copy made by the first load already holds this text. Its name is given again, even to a
    // game that may not write in the folder.
    EXPECT_EQ(Preferences::SetAsideCopy(), PreferencesFile() + ".backup");
    EXPECT_FALSE(fs::exists(PreferencesFile() + ".backup2"));

    // Another reading is kept beside it.
    ASSERT_TRUE(Files::WriteAtomically(PreferencesFile(), R"({"career": 2, "odd": true})"));
    Preferences::Load();
    EXPECT_EQ(Preferences::SetAsideCopy(), PreferencesFile() + ".backup2");
    EXPECT_EQ(Files::Read(PreferencesFile() + ".backup"), career);
}

TEST_F(Storage, ACopyOfWhatWasReadGoesThroughNoLinkFoundUnderItsName) {
    const std::string career = R"({"career": 1, "odd": true})";
    const std::string elsewhere = TempFolder() + "/elsewhere";
    // One leads nowhere, where a write through it would make a file; one leads to the career, which reads the same.
    for (const std::string& leadsTo : {elsewhere, PreferencesFile()}) {
        fs::remove_all(Files::DataFolder());
        ASSERT_TRUE(Files::WriteAtomically(PreferencesFile(), career));
        fs::create_symlink(leadsTo, PreferencesFile() + ".backup");
        for (const bool holdFolder : {false, true}) {
            Preferences::Load(holdFolder);
            // If the link to the career were followed, its text would match and the link would
            // pass for the copy, which the next save would then change. Links are passed over
            // instead, and the second round finds its text under .backup2 again.
            EXPECT_EQ(Preferences::SetAsideCopy(), PreferencesFile() + ".backup2") << leadsTo;
            EXPECT_EQ(Files::Read(PreferencesFile() + ".backup2"), career);
        }
        EXPECT_FALSE(fs::exists(elsewhere));
        EXPECT_TRUE(fs::is_symlink(PreferencesFile() + ".backup"));
    }
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(Storage, AGameShutOutOfTheFolderWritesNoCopy) {
    OtherGame first(1);
    ASSERT_TRUE(first.Holds());
    ASSERT_TRUE(Files::WriteAtomically(PreferencesFile(), R"({"career": 1, "odd": true})"));
    Preferences::Load(true);
    // The value is told as set aside although no copy may be written. The file itself still holds
    // it, as this game does not save.
    EXPECT_THAT(Preferences::SetAsideParts(), ElementsAre("odd"));
    EXPECT_EQ(Preferences::SetAsideCopy(), "");
    EXPECT_FALSE(fs::exists(PreferencesFile() + ".backup"));
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(Files::Read(PreferencesFile()), R"({"career": 1, "odd": true})");
}

TEST_F(Storage, OfAKeyGivenTwiceTheLaterValueIsReadAndTold) {
    ASSERT_TRUE(Files::WriteAtomically(PreferencesFile(), R"({"a": 1, "b": true, "a": 2, "b": "later"})"));
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("a"), 2);
    EXPECT_EQ(Preferences::GetString("b"), "later");
    // `true` is a kind that the career does not hold, but the later value of that key is read.
    // Both keys are therefore told as mended and not as set aside.
    EXPECT_THAT(Preferences::MendedParts(), ElementsAre("a", "b"));
    EXPECT_EQ(Files::Read(Preferences::SetAsideCopy()), R"({"a": 1, "b": true, "a": 2, "b": "later"})");
}

/// What a slip cost of the earlier value is not told of a later one that is read as it was written; a slip in the later
/// costs the later value, and the earlier is read.
TEST_F(Storage, OfAKeyGivenTwiceWhatIsToldIsWhatTheLaterValueCost) {
    // `isSetAside` says in which of the two lists the key must stand, with the other one empty. In
    // the sixth case the last value, NaN, is lost: the key is set aside, and the 2 before it is
    // still read.
    const struct {
        const char* career;
        int read;
        bool isSetAside;
    } cases[] = {{R"({"a": True, "a": 2})", 2, false},         {R"({"a": 1e400, "a": 2})", 2, false},
                 {R"({"a": 010, "a": 2})", 2, false},          {"{\"a\": \"open,\n \"a\": 2}", 2, false},
                 {R"({"a": 1, "a": True, "a": 2})", 2, false}, {R"({"a": True, "b": 1, "a": 2, "a": NaN})", 2, true},
                 {R"({"a": 2, "a": True})", 2, true}};
    std::size_t wrong = 0;
    for (const auto& [career, read, isSetAside] : cases) {
        ASSERT_TRUE(Files::WriteAtomically(PreferencesFile(), career));
        Preferences::Load();
        const std::vector<std::string> told{"a"}, none;
        // The copy is compared here too, since each of these texts costs something and must have
        // been kept whole.
        wrong += Preferences::GetInt("a") != read || Preferences::SetAsideParts() != (isSetAside ? told : none) ||
                 Preferences::MendedParts() != (isSetAside ? none : told) ||
                 Files::Read(Preferences::SetAsideCopy()).value_or("") != career;
        TakeErrors();
        fs::remove_all(Files::DataFolder());
    }
    EXPECT_EQ(wrong, 0u);
}

TEST_F(Storage, WhatWasReadIsKeptBeforeAnyOfItIsSetAsideAndNoEarlierCopyIsReplaced) {
    for (const char* suffix : {".backup", ".backup2"}) {
        const std::string career = fmt::format(R"({{"career": 1, "from": "{}", "odd": true}})", suffix);
        ASSERT_TRUE(Files::WriteAtomically(PreferencesFile(), career));
        Preferences::Load();
        // The file of the first round is still there in the second, with another text, so the
        // second copy gets the next number.
        EXPECT_EQ(Preferences::SetAsideCopy(), PreferencesFile() + suffix);
        Preferences::SetInt("career", 2);
        ASSERT_TRUE(Preferences::Save());
        EXPECT_EQ(Files::Read(PreferencesFile() + suffix), career);
    }
    // A reader of a text that uses only part of it sets the rest aside the same way, kept by the next save.
    Preferences::Load();
    // The last save wrote the career without its odd value, so this load has nothing to keep.
    EXPECT_EQ(Preferences::SetAsideCopy(), "");
    const std::optional<std::string> before = Files::Read(PreferencesFile());
    // The reader returns the part that it could not use, and the part is told under the key of the
    // text, as from/part.
    EXPECT_TRUE(Preferences::ReadText("from", [](const std::string&) {
        return std::vector<Preferences::SetAside>{{"part", "could not be used"}};
    }));
    EXPECT_THAT(Preferences::SetAsideParts(), ElementsAre("from/part"));
    Preferences::SetInt("career", 3);
    ASSERT_TRUE(Preferences::Save());
    EXPECT_EQ(Preferences::SetAsideCopy(), PreferencesFile() + ".backup3");
    EXPECT_EQ(Files::Read(PreferencesFile() + ".backup3"), before);

    // What is read as another type after a save was saved as it was read, and so is in the copy.
    ASSERT_TRUE(Files::WriteAtomically(PreferencesFile(), R"({"career": 1, "counter": "7"})"));
    Preferences::Load();
    Preferences::SetInt("career", 2);
    ASSERT_TRUE(Preferences::Save());
    EXPECT_EQ(Preferences::GetInt("counter", -1), -1);
    ASSERT_TRUE(Preferences::Save());
    EXPECT_THAT(Files::Read(Preferences::SetAsideCopy()), testing::Optional(HasSubstr(R"("counter": "7")")));
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(Storage, WhatCannotBeKeptIsNotSetAsideByTheNextSave) {
    // The array is set aside, so a copy of the text is due. Its 1 << 17 = 131072 blanks do not fit
    // in the 1 << 16 = 65536 bytes that the disk below takes.
    const std::string career = fmt::format(R"({{"career": 1, "long": [{}1]}})", std::string(1 << 17, ' '));
    ASSERT_TRUE(Files::WriteAtomically(PreferencesFile(), career));
    {
        const NearlyFullDisk disk(1 << 16);
        Preferences::Load();
    }

    EXPECT_EQ(Preferences::GetInt("career"), 1);
    Preferences::SetInt("career", 2);
    // There is room on the disk again, yet the save is refused. The career file is the one place
    // that still holds the array, and replacing it would lose that.
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(Preferences::SaveFailure()->Code(), EFBIG);
    EXPECT_EQ(Files::Read(PreferencesFile()), career);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not write"), HasSubstr("could not be kept"),
                                          HasSubstr("nothing was saved")));

    // Loading again makes the copy that failed before, now that it fits.
    Preferences::Load();
    EXPECT_EQ(Files::Read(Preferences::SetAsideCopy()), career);
}

TEST_F(Storage, AFailedWriteIsReportedAndLeavesTheOldFile) {
    Preferences::SetInt("career", 1);
    ASSERT_TRUE(Preferences::Save());
    // 1 << 20 bytes are sixteen times what the disk below takes, so the write must break off
    // partway.
    Preferences::SetString("career", std::string(1 << 20, 'x'));

    {
        const NearlyFullDisk disk(1 << 16);
        EXPECT_FALSE(Preferences::Save());
    }

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not write")));
    EXPECT_EQ(Preferences::SaveFailure()->Words(), std::strerror(EFBIG));
    EXPECT_EQ(Preferences::SaveFailure()->Code(), EFBIG);
    // Read back from the disk, the career is the old one: the write that failed has not touched
    // the file under its own name.
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("career"), 1);
}

TEST_F(Storage, AFailedSaveTellsWhyAndTheNextSaveTriesAgain) {
    Preferences::SetInt("career", 1);
    const std::string folder = Files::DataFolder();
    std::filesystem::remove_all(folder);
    // A regular file now stands where the folder was, so a path that goes through it fails with
    // ENOTDIR.
    ASSERT_TRUE(Files::WriteAtomically(folder, "a file where the folder was"));
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(Preferences::SaveFailure()->Words(), std::strerror(ENOTDIR));
    EXPECT_EQ(Preferences::SaveFailure()->Code(), ENOTDIR);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not write")));

    std::filesystem::remove(folder);
    // The folder does not exist at all now. The save makes it again and writes the change that the
    // failed one could not.
    EXPECT_TRUE(Preferences::Save());
    EXPECT_FALSE(Preferences::SaveFailure());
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
    // Nor does it set aside a career that it finds damaged: that is left to the first.
    const std::optional<std::string> firsts = Files::Read(PreferencesFile());
    ASSERT_TRUE(Files::WriteAtomically(PreferencesFile(), "{\"career\": "));
    Preferences::Load(true);
    EXPECT_EQ(Files::Read(PreferencesFile()), "{\"career\": ");
    EXPECT_FALSE(Files::Exists(PreferencesFile() + ".damaged"));
    // Puts back what the first game had saved, so that the load after its end finds a sound
    // career.
    ASSERT_TRUE(Files::WriteAtomically(PreferencesFile(), *firsts));

    first.Kill();
    // The game was killed and could not tidy up. Whatever it left in the folder must not count as
    // a game that still runs, or the player could not save again.
    Preferences::Load(true);
    EXPECT_FALSE(Preferences::IsHeldElsewhere());
    EXPECT_EQ(Preferences::GetInt("career"), 1);
    Preferences::SetInt("career", 3);
    EXPECT_TRUE(Preferences::Save());
}

TEST_F(Storage, AnEscapeThatIsNoCharacterCostsOnlyItsKey) {
    // Valid JSON, which a script writes back so, that holds no character: halves of surrogate pairs alone or reversed,
    // in a text, in a key, and in the text of the profile; and an escape that JSON does not know.
    const std::string career = R"({"career": 1, "note": "\ud800", "reversed": "a\udc00\ud800b", "k\udfff": 2,
        "PROFILES": "<SnowboardPlayerProfile><playerName>SNOW\ud83dFOX</playerName></SnowboardPlayerProfile>",
        "odd": "\q", "pair": "\ud83d\ude00", "last": 3})";
    ASSERT_TRUE(Files::WriteAtomically(PreferencesFile(), career));
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("career"), 1);
    EXPECT_EQ(Preferences::GetInt("last"), 3);
    EXPECT_EQ(Preferences::GetString("note"), "\uFFFD");
    // The halves stand in the wrong order and make no pair, so each becomes a U+FFFD of its own.
    // In the right order, as under "pair", they make one character.
    EXPECT_EQ(Preferences::GetString("reversed"), "a\uFFFD\uFFFDb");
    EXPECT_EQ(Preferences::GetInt("k\uFFFD"), 2);
    EXPECT_THAT(Preferences::GetString("PROFILES"), HasSubstr("SNOW\uFFFDFOX"));
    EXPECT_EQ(Preferences::GetString("pair"), "\U0001F600");
    EXPECT_THAT(Preferences::SetAsideParts(), testing::IsEmpty());
    EXPECT_THAT(Preferences::MendedParts(), ElementsAre("note", "reversed", "k\uFFFD", "PROFILES", "odd"));
    EXPECT_EQ(Files::Read(Preferences::SetAsideCopy()), career);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(Storage, ACareerThatLeadsIntoAnotherGamesFolderIsInUseThere) {
    const std::string other = TempFolder() + "/other";
    fs::create_directories(Files::DataFolder());
    fs::create_symlink(other + "/preferences.json", PreferencesFile());
    {
        OtherGame there(1, other);
        ASSERT_TRUE(there.Holds());
        Preferences::Load(true);
        // The career really lies in the other folder, which the other game holds. This game's own
        // data folder is free, but that does not help it.
        EXPECT_TRUE(Preferences::IsHeldElsewhere());
        EXPECT_EQ(Preferences::GetInt("career"), 1);
        Preferences::SetInt("career", 2);
        EXPECT_FALSE(Preferences::Save());
        // The game that was there first still saves, undisturbed by the one that was turned away.
        EXPECT_TRUE(there.Saves(3));
    }
    // The other way round: the game that reaches the career through the link came first.
    Preferences::Load(true);
    EXPECT_FALSE(Preferences::IsHeldElsewhere());
    EXPECT_EQ(Preferences::GetInt("career"), 3);
    // Now the other game is turned away from its own data folder, because this one holds it by way
    // of the link.
    EXPECT_FALSE(OtherGame(4, other).Holds());
    Preferences::SetInt("career", 5);
    EXPECT_TRUE(Preferences::Save());
    EXPECT_THAT(Files::Read(other + "/preferences.json"), testing::Optional(HasSubstr("\"career\": 5")));
    EXPECT_TRUE(fs::is_symlink(PreferencesFile()));
}

TEST_F(Storage, ACareerLinkedBackIntoItsOwnFolderOrInALoopOrRepointedWhileItRunsSavesOverNoOtherCareer) {
    const std::string own = Files::DataFolder();
    const std::string other = TempFolder() + "/other";
    const std::string hop = TempFolder() + "/hop";
    fs::create_directories(own);
    fs::create_directories(hop);
    // Through a link elsewhere and back, the career is the data folder's own: held with it, and saved there.
    ASSERT_TRUE(Files::WriteAtomically(own + "/real.json", R"({"career": 1})"));
    fs::create_symlink(own + "/real.json", hop + "/back");
    // The career leads through hop/back to real.json, in the very folder that the game holds
    // already. The game must recognise it, since a second lock on the same folder would be refused
    // as if another game had it.
    fs::create_symlink(hop + "/back", PreferencesFile());
    Preferences::Load(true);
    EXPECT_FALSE(Preferences::IsHeldElsewhere());
    EXPECT_EQ(Preferences::GetInt("career"), 1);
    Preferences::SetInt("career", 2);
    EXPECT_TRUE(Preferences::Save());
    EXPECT_THAT(Files::Read(own + "/real.json"), testing::Optional(HasSubstr("\"career\": 2")));

    // Repointed, while the game runs, into a folder that another game holds: nothing is saved there.
    {
        OtherGame there(7, other);
        ASSERT_TRUE(there.Holds());
        fs::remove(PreferencesFile());
        fs::create_symlink(other + "/preferences.json", PreferencesFile());
        Preferences::SetInt("career", 3);
        EXPECT_FALSE(Preferences::Save());
        // The folder where the link leads now is locked by the other game, and the save gives up
        // at once instead of waiting for it.
        EXPECT_EQ(Preferences::SaveFailure()->Code(), EWOULDBLOCK);
        EXPECT_THAT(Files::Read(other + "/preferences.json"), testing::Optional(HasSubstr("\"career\": 7")));
    }
    // Nor once that game has ended: the career there is not the one read.
    EXPECT_FALSE(Preferences::Save());
    // The cause is another one now: the lock is free, but a career stands there that this game did
    // not read.
    EXPECT_EQ(Preferences::SaveFailure()->Code(), EEXIST);
    EXPECT_THAT(Files::Read(other + "/preferences.json"), testing::Optional(HasSubstr("\"career\": 7")));
    // Pointed back, it leads to the career read, which the next save replaces.
    fs::remove(PreferencesFile());
    fs::create_symlink(hop + "/back", PreferencesFile());
    // The 3 that was set while the link led elsewhere is still in memory, and it goes out with
    // this save.
    EXPECT_TRUE(Preferences::Save());
    EXPECT_THAT(Files::Read(own + "/real.json"), testing::Optional(HasSubstr("\"career\": 3")));

    // Links in a loop are no career, and nothing is saved over them.
    fs::remove(PreferencesFile());
    fs::create_symlink(hop + "/loop", PreferencesFile());
    // The two links lead to each other, so neither ends at a file.
    fs::create_symlink(PreferencesFile(), hop + "/loop");
    Preferences::Load(true);
    EXPECT_EQ(Preferences::ReadFailure()->Code(), ELOOP);
    Preferences::SetInt("career", 4);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_TRUE(fs::is_symlink(PreferencesFile()));
    EXPECT_TRUE(fs::is_symlink(hop + "/loop"));
    fs::remove(PreferencesFile());
    Preferences::Load();
    TakeErrors();
}

TEST_F(Storage, ASearchForACopysNameEndsWhereNoNameCanBeMade) {
    // Each name for a copy is past the longest path that the system takes, and the folder is open in another game.
    std::string deep = TempFolder();
    // Each round adds a slash and 250 letters, within the 255 that one name may have. It stops
    // while there is room for one more name, which then gives the path its exact length.
    while (deep.size() + 256 < PATH_MAX - 20)
        deep += '/' + std::string(250, 'd');
    // The path ends up PATH_MAX - 21 long, which is 4075 where PATH_MAX is 4096.
    // "/preferences.json" adds 17 and just fits with the closing zero, while
    // "/preferences.json.backup" adds 24 and makes 4099.
    deep += '/' + std::string(PATH_MAX - 21 - deep.size() - 1, 'e');
    ASSERT_TRUE(fs::create_directories(deep));
    const std::string dataFolder = Files::DataFolder();
    Files::SetDataFolder(deep);
    {
        OtherGame first(1);
        ASSERT_TRUE(first.Holds());
        ASSERT_TRUE(Files::WriteAtomically(Preferences::FilePath(), R"({"career": 1, "odd": true})"));
        // The load has a value to set aside, and so looks for the name of a copy. If it took each
        // failure for a name in use, it would try one number after another without end.
        Preferences::Load(true);
        EXPECT_TRUE(Preferences::IsHeldElsewhere());
        EXPECT_THAT(Preferences::SetAsideParts(), ElementsAre("odd"));
        EXPECT_EQ(Preferences::SetAsideCopy(), "");
    }
    // Put back before the load, so that paths lead to the test's own folder again.
    Files::SetDataFolder(dataFolder);
    Preferences::Load();
}

TEST_F(Storage, OnlyTheNewestCopiesOfWhatWasReadAreKept) {
    // As a tool that puts a bad key back before each start leaves the career.
    constexpr int kStarts = 9;
    for (int start = 0; start < kStarts; ++start) {
        ASSERT_TRUE(Files::WriteAtomically(PreferencesFile(), fmt::format(R"({{"career": {}, "odd": true}})", start)));
        Preferences::Load();
        ASSERT_TRUE(Preferences::Save());
    }
    std::vector<std::string> copies;
    for (const auto& entry : fs::directory_iterator(Files::DataFolder()))
        if (entry.path().filename().string().starts_with("preferences.json.backup"))
            copies.push_back(*Files::Read(entry.path()));
    // Sorted by what they hold and not by name, so the check does not depend on the number that
    // each copy bears.
    std::ranges::sort(copies);
    // Nine starts make nine copies, with the careers 0 to 8. The five newest are left, and 0 to 3
    // are gone.
    EXPECT_THAT(copies, ElementsAre(HasSubstr("\"career\": 4"), HasSubstr("\"career\": 5"), HasSubstr("\"career\": 6"),
                                    HasSubstr("\"career\": 7"), HasSubstr("\"career\": 8")));
    EXPECT_EQ(Files::Read(Preferences::SetAsideCopy()), R"({"career": 8, "odd": true})");
}

TEST_F(Storage, ACareerOfManyRunsStillLoads) {
    // Each run leaves eleven keys for the local boards, and they are never trimmed.
    std::string career = "{";
    // At eleven keys a run, 160,000 keys are what about 14,500 runs leave.
    for (int key = 0; key < 160'000; ++key)
        career += fmt::format(R"("SCORE_KEY_LOCAL_SCORE_COUNTER_DB_FREESTYLE_ROCKIES_01_{}CHARNAME": "rider",)", key);
    // The career comes last, so it is found only if the whole text before it was read.
    ASSERT_TRUE(Files::WriteAtomically(PreferencesFile(), career + R"("career": 1})"));
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("career"), 1);
    EXPECT_EQ(Preferences::KeysStartingWith("SCORE_").size(), 160'000u);
}

TEST_F(Storage, ASaveOpensNothingPlantedAtTheNameOfADraft) {
    // Each write raises the career by one, so no two write the same text, and the 3 read at the
    // end shows that each of them reached the file.
    ExpectWritesOpenNothingPlanted(PreferencesFile(), [] {
        Preferences::SetInt("career", Preferences::GetInt("career") + 1);
        return Preferences::Save();
    });
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("career"), 3);
}

TEST_F(Storage, ALockThatCannotBeTakenNeverCountsAsOurs) {
    const std::string lock = Files::DataFolder() + "/preferences.lock";
    // `atStart` prepares the path of the lock before the first game starts, and
    // `whileTheFirstRuns` changes it once that game holds the folder. `closed` marks the way that
    // works only where file modes count.
    struct Way {
        std::string way;
        std::function<void()> atStart;
        std::function<void()> whileTheFirstRuns;
        bool closed = false;
    };
    // The one that needs modes to count comes last: where they cannot, the others have still been shown.
    const Way ways[] = {
        {"a link that leads nowhere", [&] { fs::create_symlink(TempFolder() + "/gone/lock", lock); }, [] {}},
        {"a folder", [&] { fs::create_directory(lock); }, [] {}},
        {"deleted", [] {}, [&] { fs::remove(lock); }},
        {"replaced", [] {}, [&] { ASSERT_TRUE(Files::WriteAtomically(lock, "")); }},
        {"a file that nobody may open",
         [&] {
             ASSERT_TRUE(Files::WriteAtomically(lock, ""));
             chmod(lock.c_str(), 0);
         },
         [] {}, true},
    };
    for (const auto& [way, atStart, whileTheFirstRuns, closed] : ways) {
        // Each way begins with an empty data folder, without the lock or the career of the way
        // before.
        fs::remove_all(Files::DataFolder());
        fs::create_directories(Files::DataFolder());
        atStart();
        // The first game is started without the power to override modes too.
        std::optional<WithoutOverridingModes> asAnyone;
        if (closed)
            asAnyone.emplace();
        if (closed && Files::Read(lock))
            GTEST_SKIP() << "nothing stops this process from opening a file that nobody may open";

        OtherGame first(1);
        // The first game must hold the folder even where the lock file cannot be made or opened,
        // and the second must still be kept out.
        ASSERT_TRUE(first.Holds()) << way;
        whileTheFirstRuns();
        Preferences::Load(true);
        EXPECT_TRUE(Preferences::IsHeldElsewhere()) << way;
        Preferences::SetInt("career", 2);
        EXPECT_FALSE(Preferences::Save()) << way;
        EXPECT_TRUE(first.Saves(3)) << way;
        Preferences::Load();
        EXPECT_EQ(Preferences::GetInt("career"), 3) << way;
    }
}

TEST_F(Storage, AGameWhoseFolderIsSwappedUnderItSavesOverNoOtherGame) {
    const std::string folder = Files::DataFolder();
    const std::string career = PreferencesFile();
    const std::string copy = TempFolder() + "/copy";
    const auto copyTheCareer = [&] {
        fs::create_directories(copy);
        fs::copy_file(career, copy + "/preferences.json");
    };
    // Each way has a step before the first game starts and one while it runs. After the second
    // step, the path leads to a copy of the career in another folder than the one that the first
    // game holds.
    const std::tuple<std::string, std::function<void()>, std::function<void()>> ways[] = {
        {"moved away for a copy", [] {},
         [&] {
             copyTheCareer();
             fs::rename(folder, TempFolder() + "/moved");
             fs::rename(copy, folder);
         }},
        {"a link that comes to lead to a copy",
         [&] {
             fs::create_directories(TempFolder() + "/first");
             fs::create_symlink("first", folder);
         },
         [&] {
             copyTheCareer();
             fs::create_symlink("copy", folder + ".next");
             // Renamed over the old link, the new one takes its place in one step, so the path
             // leads to a folder at each moment.
             fs::rename(folder + ".next", folder);
         }},
    };
    for (const auto& [way, atStart, swap] : ways) {
        for (const char* made : {"data", "moved", "first", "copy"})
            fs::remove_all(TempFolder() + "/" + made);
        atStart();
        OtherGame first(1);
        ASSERT_TRUE(first.Holds()) << way;
        swap();
        Preferences::Load(true);
        // No game holds the folder that is now at the path, so this game may have it although the
        // first one still runs.
        EXPECT_FALSE(Preferences::IsHeldElsewhere()) << way;
        EXPECT_EQ(Preferences::GetInt("career"), 1) << way;
        Preferences::SetInt("career", 2);
        EXPECT_TRUE(Preferences::Save()) << way;

        // The first game holds the folder that was there when it started. Its save must be
        // refused, or it would replace the 2 that this game has just saved.
        EXPECT_FALSE(first.Saves(3)) << way;
        Preferences::Load();
        EXPECT_EQ(Preferences::GetInt("career"), 2) << way;
    }
}

TEST_F(Storage, ASaveGoesOnlyIntoTheFolderThatTheGameHoldsWhileItsPathIsSwapped) {
    const std::string folder = Files::DataFolder();
    const std::string aside = TempFolder() + "/aside";
    // Another game's folder, with its career, which the swaps bring to the path by turns.
    OtherGame other(1);
    ASSERT_TRUE(other.Holds());
    fs::rename(folder, aside);
    // Kept open so that the other game's career can be read through /proc/self/fd, whichever of
    // the two names its folder bears at that moment.
    const int othersFolder = open(aside.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const std::optional<std::string> othersCareer = Files::Read(aside + "/preferences.json");

    // A career long enough that a save takes a while.
    Preferences::Load(true);
    // These 20,000 keys make each save last longer, so that more of the swaps fall within one.
    for (int key = 0; key < 20'000; ++key)
        Preferences::SetInt(fmt::format("KEY_{}", key), key);
    ASSERT_TRUE(Preferences::Save());
    const int ownFolder = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);

    int overwritten = 0;
    int refused = 0;
    {
        const FolderSwapper swapper(folder, aside);
        for (int save = 0; save < 40; ++save) {
            Preferences::SetInt("career", 100 + save);
            // A save may be refused when the path leads to the other folder at that moment, so
            // refusals are only counted. What must not happen is a change to the other career,
            // checked next.
            refused += !Preferences::Save();
            overwritten += Files::Read(fmt::format("/proc/self/fd/{}/preferences.json", othersFolder)) != othersCareer;
        }
    }
    EXPECT_EQ(overwritten, 0) << "of 40 saves, " << refused << " refused";
    // Its own folder is back where it was: the save after the swaps goes there, as ever.
    Preferences::SetInt("career", 200);
    EXPECT_TRUE(Preferences::Save()) << Preferences::SaveFailure()->Words();
    // Neither folder may have kept a draft of a save that the swaps interrupted.
    EXPECT_THAT(NamesIn(ownFolder), ElementsAre("preferences.json"));
    EXPECT_THAT(NamesIn(othersFolder), ElementsAre("preferences.json"));
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("career"), 200);
    close(ownFolder);
    close(othersFolder);
    TakeErrors();
}

// Holds for a type whose cause can be assigned, either as a member `code` or through what `Code()`
// gives back. It is used below to show that Failure allows neither.
template <class Made>
concept ItsCauseCanBeSet = requires(Made failure) {
    failure.code = 0;
}
|| requires(Made failure) {
    failure.Code() = 0;
};

TEST(FileResults, AFailureAlwaysHasACauseAndNeverReadsAsAValue) {
    // A failure is made only from a cause; one of no cause is still a failure, and says so.
    static_assert(!std::is_default_constructible_v<Files::Failure>);
    static_assert(!std::is_constructible_v<Files::Failure, int, std::string>);
    // A result may be tested in a condition, but it does not turn into a bool by itself, so a bool
    // cannot take one by accident.
    static_assert(!std::is_convertible_v<Files::Result<>, bool>);
    static_assert(!ItsCauseCanBeSet<Files::Failure>, "a failure's cause stays as it was made");
    // 0 is no error number, and a failure made from it would look like a success to code that
    // compares with 0. It gets the cause kNoCause instead.
    const Files::Result<> failed = Files::FailureOf(0);
    EXPECT_FALSE(failed.has_value());
    EXPECT_EQ(failed.Why().Code(), Files::kNoCause);
    EXPECT_EQ(failed.Why().Words(), "no cause was given");
    EXPECT_TRUE(failed.Failed());
    EXPECT_FALSE(Files::Result<>().Failed());
    // Any two failures are alike as values, and unlike any value.
    const Files::Result<std::string> unread = Files::FailureOf(ENOENT);
    // The two failures have different causes and are equal all the same, as two empty optionals
    // are.
    EXPECT_EQ(unread, Files::Result<std::string>(Files::FailureOf(EACCES)));
    // An empty text is a value, so a file that could not be read is not mistaken for an empty one.
    EXPECT_NE(unread, std::string());
    EXPECT_EQ(unread, std::optional<std::string>());
    EXPECT_EQ(Files::Result<std::string>("text"), "text");
}

TEST_F(Storage, AWriteThroughALinkRepointedAsItWritesGoesIntoNoFolderButOneHeld) {
    // The career, another file of the player's, and a folder on the way to one, lead through links into a folder of
    // their own, while another name leads into another game's folder; the two links' names are swapped all the while
    // that the game writes, appends to a file as to a log, or renames one as it sets a log aside.
    const std::string own = Files::DataFolder();
    const std::string mine = TempFolder() + "/mine";
    const std::string other = TempFolder() + "/other";
    OtherGame there(1, other);
    ASSERT_TRUE(there.Holds());
    const int othersFolder = open(other.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const std::string othersCareer = Files::Read(other + "/preferences.json").value_or("");
    fs::create_directories(own);
    // Asks for the folder again at each write, because the link may lead elsewhere by then. The
    // name is captured by value, as the function given back outlives this call.
    const auto writeBeside = [](std::string name) {
        return [name](int save) {
            const Files::Result<Files::Folder> folder = Preferences::FolderFor(name);
            return folder && Files::WriteAtomically(*folder, name, std::to_string(save));
        };
    };
    struct Way {
        std::string swapped; ///< a name in the data folder
        std::string toMine;
        std::string toOther;
        std::string written; ///< in their own folder
        std::function<bool(int)> write;
    };
    // In the first two ways the swapped name is a link to a file, in the others a link to a folder
    // on the way. The link for records.json leads to the other game's preferences.json, so a write
    // that went astray would replace that career.
    const Way ways[] = {
        {"preferences.json", mine + "/preferences.json", other + "/preferences.json", "preferences.json",
         [](int save) {
             Preferences::SetInt("career", 100 + save);
             return Preferences::Save();
         }},
        {"records.json", mine + "/records.json", other + "/preferences.json", "records.json",
         writeBeside("records.json")},
        {"slots", "../mine", "../other", "records.json", writeBeside("slots/records.json")},
        // So small that it is set aside at every other line.
        {"journal", "../mine", "../other", "journal.jsonl",
         [](int save) {
             // Three digits and a line break make 4 bytes, so two lines fill the 8 that the file
             // may have.
             return Preferences::AppendFile("journal/journal.jsonl", fmt::format("{:03}\n", save), 8).has_value();
         }},
        {"aside", "../mine", "../other", "log",
         [](int save) {
             const Files::Result<Files::Folder> folder = Preferences::FolderFor("aside/log");
             return folder && Files::WriteAtomically(*folder, "aside/log", std::to_string(save)) &&
                    Files::Rename(*folder, "aside/log", "aside/log.old", Files::IfThere::Replace);
         }},
    };
    for (const auto& [swapped, toMine, toOther, written, write] : ways) {
        // The text is known, so the check after the swaps can tell that a write has replaced it or
        // moved it away.
        ASSERT_TRUE(Files::WriteAtomically(mine + "/" + written, R"({"career": 2})"));
        // The relative targets count from the data folder, where the link stands, so "../mine" is
        // the folder beside it.
        fs::create_symlink(toMine, own + "/" + swapped);
        fs::create_symlink(toOther, own + "/" + swapped + ".elsewhere");
        Preferences::Load(true);
        ASSERT_FALSE(Preferences::IsHeldElsewhere());

        constexpr int kWrites = 150;
        int intoTheOther = 0;
        int done = 0;
        {
            const FolderSwapper swapper(own + "/" + swapped, own + "/" + swapped + ".elsewhere");
            for (int save = 0; save < kWrites; ++save) {
                done += write(save);
                // Checked after each write and through the open descriptor, so a file in the wrong
                // folder is seen under whatever name. The folder is then put right at once, and
                // each round counts for itself.
                if (NamesIn(othersFolder) != std::vector<std::string>{"preferences.json"} ||
                    Files::Read(fmt::format("/proc/self/fd/{}/preferences.json", othersFolder)) != othersCareer) {
                    ++intoTheOther;
                    for (const std::string& name : NamesIn(othersFolder))
                        unlinkat(othersFolder, name.c_str(), 0);
                    ASSERT_TRUE(Files::WriteAtomically(fmt::format("/proc/self/fd/{}/preferences.json", othersFolder),
                                                       othersCareer));
                }
            }
        }
        EXPECT_EQ(intoTheOther, 0) << swapped << ": of " << kWrites << " writes, " << done << " done";
        // The links are back where they were, and the next write goes where the file leads, as ever.
        EXPECT_TRUE(write(kWrites)) << swapped;
        EXPECT_NE(Files::Read(mine + "/" + written), R"({"career": 2})") << swapped;
        EXPECT_TRUE(fs::is_symlink(own + "/" + swapped)) << swapped;
        EXPECT_THAT(NamesIn(othersFolder), ElementsAre("preferences.json")) << swapped;
        TakeErrors();
    }
    close(othersFolder);
    Preferences::Load();
}

TEST_F(Storage, ALinkThatLeadsNowhereMakesNoFolderForWhatIsWrittenThroughIt) {
    const std::string nowhere = TempFolder() + "/nowhere";
    fs::create_directories(Files::DataFolder());
    for (const std::string name : {"preferences.json", "records.json"})
        fs::create_symlink(nowhere + "/deep/" + name, Files::DataFolder() + "/" + name);
    Preferences::Load(true);
    Preferences::SetInt("career", 1);
    ASSERT_FALSE(Preferences::Save());
    EXPECT_EQ(Preferences::SaveFailure()->Code(), ENOENT);
    const Files::Result<Files::Folder> folder = Preferences::FolderFor("records.json");
    // The folder is given without a failure. It is the write that ends with ENOENT, as neither
    // `nowhere` nor `deep` exists.
    ASSERT_TRUE(folder);
    EXPECT_EQ(Files::WriteAtomically(*folder, "records.json", "{}").Why().Code(), ENOENT);
    // A link to a disk that is not mounted looks just like this one. Folders made on the way would
    // hide the files on that disk once it is back, so none are made.
    EXPECT_FALSE(fs::exists(nowhere));
    TakeErrors();
    Preferences::Load();
}

TEST_F(Storage, ANameOfAHeldFolderThatLeadsOutOfItWritesNothingAndMakesNothingThere) {
    // The held folder sits alone in a folder of its own, beside a file of another game's; nothing may come beside it.
    const std::string around = TempFolder() + "/around";
    const std::string held = around + "/held";
    const std::string theirs = around + "/theirs";
    fs::create_directories(held);
    ASSERT_TRUE(Files::WriteAtomically(theirs, "theirs"));
    // Opened with O_PATH, the descriptor names the folder without giving the right to read or list
    // it, which is enough to reach names below it.
    const int heldFolder = open(held.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    const int aroundFolder = open(around.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    const Files::Folder folder{.descriptor = heldFolder, .path = held};
    fs::create_symlink("/dev/null", held + "/device");
    // An entry of /proc/self/fd leads straight to the open folder, so this link ends at the
    // neighbour's file without a path that shows where it goes.
    fs::create_symlink(fmt::format("/proc/self/fd/{}/theirs", aroundFolder), held + "/proc");
    fs::create_symlink("../made/theirs", held + "/up");
    ASSERT_EQ(link(theirs.c_str(), (held + "/second").c_str()), 0);
    struct Way {
        std::string name;
        int cause; ///< 0 where it is written in the held folder
    };
    // "inside/../../made/x" goes one step down and two up, so it ends beside the held folder and
    // is refused. "../held/again" goes out and comes back in, so it ends inside and is written.
    const Way ways[] = {
        // No folder is made where they lead, as none is past a link.
        {"../made/x", ENOENT},
        {"inside/../../made/x", ENOENT},
        {around + "/made/x", ENOENT},
        {"../theirs", Files::kNotHeld},
        {"device", Files::kNotHeld},
        {"proc", Files::kNotHeld},
        {"up", ENOENT},
        // A second name of their file is replaced in the held folder; their file keeps what it held.
        {"second", 0},
        {"../held/again", 0},
    };
    int madeOutside = 0;
    // A folder that was made is counted and taken away again, so that one slip does not show in
    // the checks of the names that follow.
    const auto leftAsItWas = [&](const std::string& name) {
        madeOutside += fs::exists(around + "/made");
        fs::remove_all(around + "/made");
        EXPECT_THAT(NamesIn(aroundFolder), ElementsAre("held", "theirs")) << name;
        EXPECT_EQ(Files::Read(theirs), "theirs") << name;
    };
    for (const auto& [name, cause] : ways) {
        const Files::Result<> written = Files::WriteAtomically(folder, name, "mine");
        // 0 stands for a write that went well, and the cause is asked for only where there is a
        // failure.
        EXPECT_EQ(written ? 0 : written.Why().Code(), cause) << name;
        leftAsItWas(name);
    }
    EXPECT_EQ(Files::Append(folder, "../made/log", "mine", 100).Why().Code(), ENOENT);
    leftAsItWas("an addition");
    EXPECT_EQ(madeOutside, 0) << "of " << std::size(ways) + 1 << " writes";
    // Both names stood for one file. Writing into it would have changed `theirs` as well, so the
    // new text must come as a new file under the name `second`.
    EXPECT_EQ(Files::Read(held + "/second"), "mine");
    EXPECT_EQ(Files::Read(held + "/again"), "mine");
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    close(heldFolder);
    close(aroundFolder);
    TakeErrors();
}

TEST_F(Storage, AFolderOnTheWaySwappedForALinkMakesNoFolderWhereTheLinkLeadsAsTheGameSaves) {
    // The career leads into a folder of its own, whose name is swapped all the while with a link into another folder.
    const std::string mine = TempFolder() + "/mine";
    const std::string elsewhere = TempFolder() + "/elsewhere";
    fs::create_directories(Files::DataFolder());
    fs::create_directories(elsewhere);
    ASSERT_TRUE(Files::WriteAtomically(mine + "/career/preferences.json", R"({"career": 1})"));
    fs::create_symlink(mine + "/career/preferences.json", PreferencesFile());
    fs::create_symlink(elsewhere, mine + ".elsewhere");
    Preferences::Load(true);
    constexpr int kSaves = 300;
    int made = 0;
    int saved = 0;
    {
        const FolderSwapper swapper(mine, mine + ".elsewhere");
        for (int save = 0; save < kSaves; ++save) {
            Preferences::SetInt("career", 2 + save);
            // While the name leads to `elsewhere`, there is no folder `career` behind it. The save
            // has to fail then, and not make the folder, so `saved` may stay below the number of
            // tries.
            saved += Preferences::Save();
            made += !fs::is_empty(elsewhere);
            // Takes away what a wrong save would have made there, so that the next one counts for
            // itself.
            fs::remove_all(elsewhere + "/career");
        }
    }
    EXPECT_EQ(made, 0) << "of " << kSaves << " saves, " << saved << " saved";
    Preferences::SetInt("career", 1000);
    EXPECT_TRUE(Preferences::Save());
    EXPECT_THAT(Files::Read(mine + "/career/preferences.json"), testing::Optional(HasSubstr("1000")));
    TakeErrors();
    Preferences::Load();
}

TEST_F(Storage, ACareerReadAndCopiedAsItsLinkIsRepointedIsCopiedOnlyAsReadAndWrittenNowhereElse) {
    // The career is a link into a folder of its own, swapped all the while with a link to another game's career. A
    // career with a bad value, read and then saved, which keeps a copy of what was read first, is copied only as it was
    // read, writes nothing into the other folder, and loses nothing; a read that the swap cut short is told.
    const std::string mine = TempFolder() + "/mine";
    const std::string other = TempFolder() + "/other";
    // True is no JSON value, so `other` is set aside, and a save owes the player a copy of this
    // text first.
    const std::string read = R"({"career": 2, "other": True})";
    const std::string theirs = R"({"career": 7})";
    fs::create_directories(Files::DataFolder());
    fs::create_symlink(mine + "/preferences.json", PreferencesFile());
    fs::create_symlink(other + "/preferences.json", PreferencesFile() + ".elsewhere");
    constexpr int kLoads = 300;
    int intoTheOther = 0;
    int lost = 0;
    int untold = 0;
    int copies = 0;
    {
        const FolderSwapper swapper(PreferencesFile(), PreferencesFile() + ".elsewhere");
        for (int load = 0; load < kLoads; ++load) {
            // Both folders are made anew for each load, so that what one round did does not count
            // in the next.
            fs::remove_all(mine);
            fs::remove_all(other);
            ASSERT_TRUE(Files::WriteAtomically(mine + "/preferences.json", read));
            ASSERT_TRUE(Files::WriteAtomically(other + "/preferences.json", theirs));
            Preferences::Load(true);
            // 2 means that the player's own career was read and 7 the other one. 0 means that
            // neither was, and that has to be told as a failure.
            const int career = Preferences::GetInt("career", 0);
            untold += career == 0 && !Preferences::ReadFailure();
            // Only a load that read the player's own career is changed and saved, since that save
            // has a copy to keep.
            if (career == 2) {
                Preferences::SetInt("career", 3);
                Preferences::Save();
            }
            std::vector<std::string> names;
            for (const auto& entry : fs::directory_iterator(other))
                names.push_back(entry.path().filename());
            intoTheOther += names != std::vector<std::string>{"preferences.json"} ||
                            Files::Read(other + "/preferences.json") != theirs;
            // What was read of mine stays in its folder, or in a copy in the data folder.
            bool kept = Files::Read(mine + "/preferences.json") == read;
            // The swapped link preferences.json.elsewhere begins like a copy does, so links are
            // passed over. The copies are removed once counted, which leaves their names free for
            // the next round.
            for (const auto& entry : fs::directory_iterator(Files::DataFolder()))
                if (!entry.is_symlink() && entry.path().filename().string().starts_with("preferences.json.")) {
                    const Files::Result<std::string> copy = Files::Read(entry.path().string());
                    intoTheOther += copy == theirs;
                    kept |= copy == read;
                    copies += copy == read;
                    fs::remove(entry.path());
                }
            lost += !kept;
        }
    }
    EXPECT_EQ(intoTheOther, 0) << "of " << kLoads << " loads";
    EXPECT_EQ(lost, 0) << "of " << kLoads << " loads";
    EXPECT_EQ(untold, 0) << "of " << kLoads << " loads";
    // Without at least one copy, the zeros above would prove nothing about copying.
    EXPECT_GT(copies, 0) << "of " << kLoads << " loads";
    TakeErrors();
    Preferences::Load();
}

TEST_F(Storage, ADraftLeftByACrashIsRemovedWhenTheFolderIsNextHeld) {
    const std::string folder = Files::DataFolder();
    fs::create_directories(folder);
    // The player's own files, named much as drafts are, stay.
    const std::vector<std::string> players = {"notes.draft", "preferences.json.backup"};
    for (const std::string& name : players)
        ASSERT_TRUE(Files::WriteAtomically(folder + "/" + name, "the player's"));
    // Counts as a draft whatever is neither the career nor one of the player's two files, so the
    // test does not depend on how drafts are named.
    const auto draftsLeft = [&] {
        std::vector<std::string> drafts;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename();
            if (name != "preferences.json" && std::ranges::find(players, name) == players.end())
                drafts.push_back(name);
        }
        return drafts;
    };

    // A game that saves a long career over and over is killed the moment that a draft of it is seen, once it has saved.
    bool crashedMidSave = false;
    // Whether the kill falls into a save is a matter of chance, so up to 50 games are started
    // until one leaves a draft.
    for (int crash = 0; crash < 50 && !crashedMidSave; ++crash) {
        const pid_t game = fork();
        if (game == 0) {
            Preferences::Load(true);
            for (int key = 0; key < 20'000; ++key)
                Preferences::SetInt(fmt::format("KEY_{}", key), key);
            for (int save = 0;; ++save) {
                Preferences::SetInt("career", save);
                Preferences::Save();
            }
        }
        // Looks without a pause until there is both a saved career and a draft. The bound of
        // 100,000 looks keeps the test from hanging on a game that shows neither.
        for (int look = 0; look < 100'000 && (!Files::Exists(PreferencesFile()) || draftsLeft().empty()); ++look) {
        }
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        // The game may have finished that save between the look and the kill. The folder is
        // therefore looked at again once the process is gone.
        crashedMidSave = !draftsLeft().empty();
    }
    ASSERT_TRUE(crashedMidSave) << "no game was killed while it saved";

    // The killed game's hold on the folder ended with it, so this load can take the folder, and it
    // is then that the drafts are cleared away.
    Preferences::Load(true);
    EXPECT_THAT(draftsLeft(), ElementsAre());
    for (const std::string& name : players)
        EXPECT_EQ(Files::Read(folder + "/" + name), "the player's") << name;
    // The draft was not the career: the last save that was finished is still there to be read.
    EXPECT_TRUE(Preferences::Has("career"));
}

TEST_F(Storage, ADataFolderOfAnotherKindFailsEachSaveWithItsCauseUntilItIsMended) {
    const std::string folder = Files::DataFolder();
    // Mode 0500 lets the folder be entered and listed, but nothing be made in it. With 0300 files
    // can be made, but the folder cannot be listed or opened for reading.
    const auto ofMode = [&](mode_t mode) {
        return [&, mode] {
            fs::create_directories(folder);
            chmod(folder.c_str(), mode);
        };
    };
    struct Way {
        std::string way;
        std::function<void()> make;
        int cause;
        bool closed = false;
    };
    // The link in a loop bears the name that it points to, as the data folder itself is called
    // "data".
    const Way ways[] = {
        {"a pipe", [&] { ASSERT_EQ(mkfifo(folder.c_str(), 0600), 0); }, ENOTDIR},
        {"a link to a device", [&] { fs::create_symlink("/dev/null", folder); }, ENOTDIR},
        {"a link that leads nowhere", [&] { fs::create_symlink(TempFolder() + "/gone", folder); }, ENOENT},
        {"a link in a loop", [&] { fs::create_symlink("data", folder); }, ELOOP},
        {"read-only", ofMode(0500), EACCES, true},
        {"writable but not readable", ofMode(0300), EACCES, true},
    };
    for (const auto& [way, make, cause, closed] : ways) {
        fs::remove_all(folder);
        Preferences::Load(true);
        Preferences::SetInt("career", 1);
        // The game has saved once before its folder is taken away, so the failures below come from
        // what was put there while it ran.
        ASSERT_TRUE(Preferences::Save()) << way;
        fs::remove_all(folder);
        make();
        std::optional<WithoutOverridingModes> asAnyone;
        if (closed)
            asAnyone.emplace();
        Preferences::SetInt("career", 2);
        EXPECT_FALSE(Preferences::Save()) << way;
        EXPECT_EQ(Preferences::SaveFailure()->Code(), cause) << way << ": " << Preferences::SaveFailure()->Words();
        // The power over modes comes back and the folder is opened again before it is removed, as
        // a closed one could not be emptied.
        asAnyone.reset();
        if (closed)
            chmod(folder.c_str(), 0700);
        fs::remove_all(folder);
        // The same game saves again without a new start, and makes the folder itself.
        EXPECT_TRUE(Preferences::Save()) << way;
        EXPECT_FALSE(Preferences::SaveFailure()) << way;
        TakeErrors();
    }
}

TEST_F(Storage, ACareerThatAppearsAfterTheStartIsKept) {
    const std::string folder = Files::DataFolder();
    const std::string real = TempFolder() + "/real";
    const std::string theReal = R"({"career": 1})";
    struct Way {
        std::string way;
        std::function<void()> atStart;
        std::function<void()> appear;
        bool savesFirst = false; ///< into what the career then covers, or failing
    };
    // In each way the game starts without a career to read, and one comes to stand at its path
    // later. A save would replace a career that the player was never shown.
    const Way ways[] = {
        {"a file where the folder belongs, then the folder",
         [&] { ASSERT_TRUE(Files::WriteAtomically(folder, "in the way")); },
         [&] {
             fs::remove(folder);
             fs::rename(real, folder);
         },
         true},
        {"a folder mounted over the one that the game made", [] {},
         [&] {
             fs::rename(folder, TempFolder() + "/under");
             fs::rename(real, folder);
         },
         true},
        {"a career copied in", [&] { fs::create_directories(folder); },
         [&] { fs::copy_file(real + "/preferences.json", PreferencesFile()); }},
        {"a link to a career that comes later",
         [&] {
             fs::create_directories(folder);
             fs::create_symlink(TempFolder() + "/later/preferences.json", PreferencesFile());
         },
         [&] { fs::rename(real, TempFolder() + "/later"); }},
    };
    for (const auto& [way, atStart, appear, savesFirst] : ways) {
        for (const char* made : {"data", "under", "later"})
            fs::remove_all(TempFolder() + "/" + made);
        // The real career waits in a folder of its own until `appear` brings it to the path, by
        // moving the folder or by copying the file.
        ASSERT_TRUE(Files::WriteAtomically(real + "/preferences.json", theReal));
        atStart();
        Preferences::Load(true);
        Preferences::SetInt("career", 2);
        if (savesFirst)
            Preferences::Save();
        appear();

        // Tried twice, so that a first refusal is not taken for leave to write the second time.
        for (int save = 0; save < 2; ++save) {
            Preferences::SetInt("career", 3 + save);
            EXPECT_FALSE(Preferences::Save()) << way;
            EXPECT_EQ(Preferences::SaveFailure()->Code(), EEXIST) << way;
        }
        EXPECT_EQ(Files::Read(PreferencesFile()), theReal) << way;
        TakeErrors();
    }
    Preferences::Load();
}

TEST_F(Storage, ALockThatAnotherProgramHoldsNeverHoldsUpASave) {
    const std::string folder = Files::DataFolder();
    // Saves on a thread of its own, so that a save that waits for the lock shows up as a failure
    // after 20 seconds. The lock is let go before `get`, which would otherwise wait just as long
    // as the save.
    const auto saveAChange = [](std::optional<LockHolder>& holder) {
        Preferences::SetInt("career", Preferences::GetInt("career") + 1);
        std::future<bool> saving = std::async(std::launch::async, [] { return Preferences::Save(); });
        const bool returned = saving.wait_for(20s) == std::future_status::ready;
        holder.reset(); // lets a save that waits for it go on
        EXPECT_TRUE(returned) << "the save waited for the lock";
        return saving.get();
    };

    // Held as the game starts: the career is held elsewhere.
    fs::create_directories(folder);
    // Made in place, as a LockHolder can be neither copied nor moved.
    std::optional<LockHolder> holder(std::in_place, folder);
    Preferences::Load(true);
    EXPECT_TRUE(Preferences::IsHeldElsewhere());
    EXPECT_FALSE(saveAChange(holder));

    // Held from later on, where the game could not hold the folder as it started: that save fails, and the next tries.
    fs::remove_all(folder);
    ASSERT_TRUE(Files::WriteAtomically(folder, "in the way"));
    // A file stands where the folder belongs, so this load cannot hold it, and the game has to
    // take the lock later, as it saves.
    Preferences::Load(true);
    fs::remove(folder);
    fs::create_directories(folder);
    holder.emplace(folder);
    EXPECT_FALSE(saveAChange(holder));
    EXPECT_EQ(Preferences::SaveFailure()->Code(), EWOULDBLOCK);
    // The holder is gone by now, so the change that was refused is saved without being made again,
    // and the career read back is 1.
    EXPECT_TRUE(Preferences::Save());
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("career"), 1);
}

TEST_F(Storage, ContentAndSettingsAreReadOnlyFromRegularFilesOfASoundSize) {
    const std::string content = TempFolder() + "/content/Odd.json";
    const std::string settings = TempFolder() + "/settings.json";
    const auto aPipe = [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); };
    // The device gives bytes without end, so a read that went on to the end of it would not
    // return.
    const auto aDevice = [](const std::string& path) { fs::create_symlink("/dev/zero", path); };
    const auto aFolder = [](const std::string& path) { fs::create_directories(path); };
    const auto aGiant = [](const std::string& path) {
        ASSERT_TRUE(Files::WriteAtomically(path, "{}"));
        fs::resize_file(path, kGiant);
    };
    const std::string notRegular = "it is not a regular file";
    const std::pair<std::function<void(const std::string&)>, std::string> ways[] = {
        {aPipe, notRegular}, {aDevice, notRegular}, {aFolder, notRegular}, {aGiant, std::strerror(EFBIG)}};
    for (const auto& [make, why] : ways) {
        for (const std::string& path : {content, settings}) {
            fs::remove_all(path);
            fs::create_directories(fs::path(path).parent_path());
            make(path);
        }
        std::optional<PipeReleaser> forContent;
        std::optional<PipeReleaser> forSettings;
        // Reading a pipe waits for a writer. A releaser is therefore set up for each of the two
        // paths, and only where they are pipes.
        if (fs::is_fifo(content)) {
            forContent.emplace(content, "{}");
            forSettings.emplace(settings, "{}");
        }
        EXPECT_THAT([] { Resources::ReadJson("Odd"); }, ThrowsMessage<ContentError>(HasSubstr(why)));
        EXPECT_THAT([&] { Settings::Load(settings); }, ThrowsMessage<ContentError>(HasSubstr(why)));
    }
    // Here the device is named directly and not through a link, as a player may give any path for
    // the settings.
    EXPECT_THAT([] { Settings::Load("/dev/zero"); }, ThrowsMessage<ContentError>(HasSubstr(notRegular)));
    fs::remove_all(content);
}

TEST_F(Storage, SettingsAreCheckedAgainstTheDefaults) {
    // These are the defaults, which say what settings there are and of which type each one is.
    WriteContent("Settings.json", R"({"web": {"host": "", "port": 1}})");
    const std::string file = TempFolder() + "/mine.json";
    const auto load = [&](std::string_view text) {
        ASSERT_TRUE(Files::WriteAtomically(file, text));
        Settings::Load(file);
    };

    load(R"({"web": {"port": 2}})");
    // The file gives the port alone. The port is replaced, while the host beside it keeps its
    // default.
    EXPECT_EQ(Settings::Get("web.port").AsInt(), 2);
    EXPECT_EQ(Settings::Get("web.host").AsString(), "");
    // A misspelt name is refused and not passed over, and the error says in which file and in
    // which group it stands.
    EXPECT_THAT([&] { load(R"({"web": {"hots": ""}})"); },
                ThrowsMessage<ContentError>(HasSubstr("mine.json: web: there is no setting \"hots\"")));
    EXPECT_THAT([&] { load(R"({"web": {"port": "2"}})"); },
                ThrowsMessage<ContentError>(HasSubstr("port: expected a number")));
    // 1.5 is a number, but the default is a whole one, and the fraction is refused rather than cut
    // off.
    EXPECT_THAT([&] { load(R"({"web": {"port": 1.5}})"); },
                ThrowsMessage<ContentError>(HasSubstr("port: expected a whole number")));
    // Of a setting given twice, the game cannot know which is meant.
    EXPECT_THAT([&] { load(R"({"web": {"port": 2, "port": 3}})"); },
                ThrowsMessage<ContentError>(HasSubstr("mine.json: \"web.port\" is given more than once")));
    // A group given twice is refused as well, even though the two name different settings.
    EXPECT_THAT([&] { load(R"({"web": {"port": 2}, "web": {"host": "x"}})"); },
                ThrowsMessage<ContentError>(HasSubstr("mine.json: \"web\" is given more than once")));
    // A file that does not exist is an error, and not a reason to go on with the defaults alone.
    EXPECT_THROW(Settings::Load(TempFolder() + "/absent.json"), ContentError);
}

TEST_F(Storage, AResourcePathCannotLeaveTheContentFolder) {
    WriteContent("Inside/file.json", "{}");
    ASSERT_TRUE(Files::WriteAtomically(TempFolder() + "/secret.json", "{}"));
    // Shows that a path inside the folder is found, so that the refusals below are not those of a
    // lookup that finds nothing.
    EXPECT_TRUE(Resources::HasJson("Inside/file"));
    // The three paths all end at a file that exists, so the answer is no because of where they
    // lead. They get there straight upwards, by way of a folder inside, and from the root.
    for (const std::string& path :
         {std::string("../secret"), std::string("Inside/../../secret"), TempFolder() + "/secret"})
        EXPECT_FALSE(Resources::HasJson(path)) << path;

    WriteContent("Sly.json", R"({"alias": "../secret"})");
    // An alias written in a content file is held to the same bounds as a path that the program
    // asks for.
    EXPECT_THROW(Resources::ReadJson("Sly"), ContentError);
}

} // namespace
