/*
 * Drives the publisher library through its public modules and checks what comes back by event, by
 * callback, on screen and on disk. Answers arrive on a later frame, so the tests call, step the
 * engine and only then compare, while downloads from a loopback peer are waited for in real time.
 * Most events end up in the fixture's list of heard strings, whose order is part of what is
 * expected. The file tests look at the remote values and the journal under the data folder,
 * including when pipes, links or a second running game stand in the way.
 */
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/core/Localization.h"
#include "engine/core/Preferences.h"
#include "engine/core/Settings.h"
#include "engine/gui/Gui.h"
#include "engine/input/InputFeed.h"
#include "host/HostFaults.h"
#include "host/native/NativeLibrary.h"
#include "publisher/PXDebugGUI.h"
#include "publisher/PelluxConfig.h"
#include "publisher/PelluxEvents.h"
#include "publisher/modules/Ads.h"
#include "publisher/modules/Analytics.h"
#include "publisher/modules/Debug.h"
#include "publisher/modules/Events.h"
#include "publisher/modules/HTTP.h"
#include "publisher/modules/Localizations.h"
#include "publisher/modules/Platform.h"
#include "publisher/modules/Profilers.h"
#include "publisher/modules/RemoteConfigs.h"
#include "support/EngineTest.h"
#include "support/LoopbackPeer.h"
#include "support/OtherGame.h"
#include "support/PipeReleaser.h"
#include "support/PlantedDraft.h"

using namespace testing;
using Sdk = PelluxSdk;
using SdkEvent = PelluxSdk::SystemEvents;

namespace {

class BridgeTest : public EngineTest {
protected:
    static void LoadGameConfig() {
        ASSERT_TRUE(Sdk::LoadConfig(Resources::ReadText("PluginDatabase/PelluxConfig.json")));
    }

    PelluxCallback Noting(const std::string& tag = "") {
        // The callback keeps a pointer to the fixture and writes one string per event, so tag
        // "once ", event "e" and data "1" become "once e:1".
        return PelluxCallback([this, tag](auto& event, auto& data) { m_heard.push_back(tag + event + ':' + data); });
    }

    void ClickLabel(const std::string& label) {
        const std::vector<GuiPressable> controls = Gui::Pressables();
        // The label must match the control's whole name, and the control must already have been
        // laid out by an earlier frame.
        const auto control = std::ranges::find(controls, label, &GuiPressable::name);
        ASSERT_NE(control, controls.end()) << label;
        // The pointer rests on the control for two frames before the button goes down, and press
        // and release last three frames each, so that the interface sees one complete click.
        InputFeed::MoveMouse(control->screenPosition);
        Step(2);
        for (const bool down : {true, false}) {
            InputFeed::SetMouseButton(down);
            Step(3);
        }
    }

    std::vector<std::string> m_heard;
};

TEST_F(BridgeTest, AMissingFunctionIsNotSupportedAndIsLookedUpAgain) {
    EXPECT_THROW(FindNativeFunction(Sdk::DLL_NAME, "Pellux_Nothing"), NotSupportedError);

    HostFaults::Set(HostFault::LibraryMissing);
    EXPECT_THROW(Sdk::Ads::IsReady(), NotSupportedError);
    // Unlike IsReady, this call must not throw: the failure is logged by the end of the step, and
    // the callback must not run at all.
    Sdk::Ads::LoadRewardedVideo("x", [](bool) { ADD_FAILURE(); });
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Pellux_Ads_LoadRewardedVideo")));

    HostFaults::Set(HostFault::LibraryMissing, false);
    // The same function works once the library is back, which shows that the failed lookup was not
    // remembered.
    EXPECT_FALSE(Sdk::Ads::IsReady());
}

TEST_F(BridgeTest, TheEditorGetsNeutralAnswersWithoutTheLibrary) {
    Settings::Set("device.platform", "editor");
    // With the library missing, a call that still tried to reach it would show up here as an
    // exception or a logged error.
    HostFaults::Set(HostFault::LibraryMissing);

    EXPECT_TRUE(Sdk::LoadConfig(R"({"version": "7"})"));
    EXPECT_EQ(Sdk::LastLoadedConfig()->version, "7");
    EXPECT_EQ(Sdk::Localizations::GetLocalizedText("key"), "Not Implemented In Editor:key");
    EXPECT_EQ(Sdk::RemoteConfigs::GetStringValue("key"), "NOT IMPLEMENTED");
    EXPECT_EQ(Sdk::HTTP::GetCachedRemotePelluxConfig(), "");

    std::vector<bool> answers;
    Sdk::Ads::Initialize([&](bool ready) { answers.push_back(ready); });
    Sdk::Ads::LoadRewardedVideos({"x"}, [&](bool loaded) { answers.push_back(loaded); });
    Sdk::Events::AddListener("x", Noting());
    Step();
    // Two callbacks were handed over, yet exactly one answer is expected, and it is false.
    EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(BridgeTest, AConfigurationSkipsUnknownKeysAndABrokenOneChangesNothing) {
    // Holds an unknown key at the top level and another inside a text, the latter with an array
    // where the known keys have strings.
    ASSERT_TRUE(
        Sdk::LoadConfig(R"({"extra": 1, "localizations": {"texts": [{"key": "k", "en": "E", "de": "D", "x": []}]}})"));
    // The three cases are text that breaks off, valid JSON that is not an object, and a known key
    // with a value of the wrong type.
    for (const char* broken : {"{", "[]", R"({"version": 3})"})
        EXPECT_THROW(Sdk::LoadConfig(broken), ContentError) << broken;

    // Still the first configuration's text, so none of the three failed loads replaced it even in
    // part.
    EXPECT_EQ(Sdk::LastLoadedConfig()->localizations.texts.at(0).de, "D");
    Localization::SetLanguage("de");
    EXPECT_EQ(Sdk::Localizations::GetLocalizedText("k"), "D");
    // The text has no Korean entry, so English is used instead. A key that does not exist gives no
    // value at all.
    Localization::SetLanguage("ko");
    EXPECT_EQ(Sdk::Localizations::GetLocalizedText("k"), "E");
    EXPECT_EQ(Sdk::Localizations::GetLocalizedText("unknown"), std::nullopt);
}

TEST_F(BridgeTest, AdsInitialiseOnALaterFrameUntilTheySucceed) {
    std::vector<bool> answers;
    const auto initialize = [&] {
        // The count is compared right after the call to prove that the callback does not run
        // inside Initialize.
        const std::size_t before = answers.size();
        Sdk::Ads::Initialize([&](bool ready) { answers.push_back(ready); });
        EXPECT_EQ(answers.size(), before);
        Step();
    };
    initialize();
    LoadGameConfig();
    initialize();
    initialize();
    // Three calls give two answers: false without a configuration, true with one, and none for the
    // call made after that success.
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(BridgeTest, ListenersLastAsRegisteredAndOneRemovedMissesWhatWasQueued) {
    // Kept in a variable because the same callback has to be named again when it is removed.
    const PelluxCallback removed = Noting("removed ");
    Sdk::Events::AddOneTimeListenerWithContext("e", Noting("once "));
    // Registered ahead of the listener it removes, so it runs first, at a moment when both emits
    // are already queued.
    Sdk::Events::AddListener("e", PelluxCallback([&](auto&, auto&) { Sdk::Events::RemoveListener("e", removed); }));
    Sdk::Events::AddListener("e", removed);
    Sdk::Events::AddListener("e", Noting("always "));

    Sdk::Events::Emit("e", "1");
    Sdk::Events::Emit("e");
    Step();
    // The first emit reaches the one-time listener, then the remover, then the last listener; the
    // removed one is skipped although its turn was queued. The second emit carries no data and
    // finds the one-time listener gone.
    EXPECT_THAT(m_heard, ElementsAre("once e:1", "always e:1", "always e:"));
    EXPECT_EQ(PelluxEvents::PelluxEvent::s_ctorCount, 2);
}

TEST_F(BridgeTest, WorkFromAnotherThreadRunsInOrderOnTheMainLoop) {
    PelluxEvents::CreateInstance();
    void* context = PelluxEvents::AcquireContext(PelluxEvents::PelluxEvent::CreateEvent("e", Noting()));
    std::thread([&] {
        // The exception must be logged and must not keep the work queued behind it from running.
        PelluxEvents::RunOnMainThread([] { throw std::runtime_error("boom"); });
        // The inner work is queued while the queue is being run. It goes to the back, behind the
        // event queued later by the thread, but still runs within the same step.
        PelluxEvents::RunOnMainThread([&] { PelluxEvents::RunOnMainThread([&] { m_heard.push_back("nested"); }); });
        // A null context is dropped without a word, while a pointer that is not an acquired
        // context is reported as an error.
        PelluxEvents::StaticEmitWithContextCallback(nullptr, "ignored", nullptr);
        PelluxEvents::StaticEmitWithContextCallback(&m_heard, "foreign", nullptr);
        PelluxEvents::StaticEmitWithContextCallback(context, "e", "data");
    }).join();
    // The thread has already been joined, so an empty list proves that nothing ran on it and that
    // everything waited for the main loop.
    EXPECT_THAT(m_heard, IsEmpty());

    Step();
    EXPECT_THAT(m_heard, ElementsAre("e:data", "nested"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("boom"), "callback is not an PelluxEvent"));
}

TEST_F(BridgeTest, ADownloadedFilesNameNeverBecomesAPath) {
    const LoopbackPeer peer(LoopbackPeer::Reply("content"));
    const std::string name = "../../escaped";
    Sdk::Events::AddListener(SdkEvent::HTTP_FILE_DOWNLOAD_Complete, Noting());
    Sdk::Events::AddListener(SdkEvent::HTTP_FILE_DOWNLOAD_LoadedFromCache, Noting());
    // The first pass downloads the file and the second has to be served from the cache, which the
    // single request seen by the peer confirms.
    for (const std::size_t heard : {1, 2}) {
        ASSERT_TRUE(Sdk::HTTP::DownloadHTTPFile(name, peer.Url(), Sdk::HTTP::HTTPFilePersistence::Persistent));
        ASSERT_TRUE(AwaitReal([&] { return m_heard.size() == heard; }));
    }
    EXPECT_THAT(m_heard, ElementsAre(HasSubstr("complete"), HasSubstr("loaded-from-cache")));
    EXPECT_THAT(peer.Requests(), SizeIs(1));

    const void* data = nullptr;
    std::int32_t size = 0;
    ASSERT_TRUE(Sdk::HTTP::GetHttpFileData(name, &data, &size));
    // The view is built with the reported size, so nothing here relies on a terminating zero.
    EXPECT_EQ(std::string_view(static_cast<const char*>(data), size), "content");
    // The requested name must not appear in any path below the temporary folder, so the content
    // has to be stored under a different one.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TempFolder()))
        EXPECT_THAT(entry.path().string(), Not(HasSubstr("escaped")));
}

TEST_F(BridgeTest, RemoteValuesLieOverTheDefaultsAndSurviveANonsenseDownload) {
    Sdk::Events::AddListener(SdkEvent::REMOTE_CONFIGS_Applied, Noting());
    Sdk::Events::AddListener(SdkEvent::REMOTE_CONFIGS_DownloadFailed, Noting());
    Sdk::RemoteConfigs::Initialize();
    // The first answer is a usable set of values and the second is a web page. The list is cleared
    // in each pass, so the check after the loop sees the second outcome only.
    for (const char* served : {R"({"lives": 5000000000, "on": true})", "<html>"}) {
        const LoopbackPeer peer(LoopbackPeer::Reply(served));
        const Json section = Json::Map({{"url", peer.Url()}, {"defaults", Json::Map({{"lives", 3}, {"pace", 1.5}})}});
        ASSERT_TRUE(Sdk::LoadConfig(Json::Map({{"remote_configs", section}}).Dump()));
        m_heard.clear();
        Sdk::RemoteConfigs::DownloadAndApplyRemoteConfig();
        ASSERT_TRUE(AwaitReal([&] { return !m_heard.empty(); }));
    }
    EXPECT_THAT(m_heard, ElementsAre(HasSubstr("download-failed")));

    // Applying the cache after the failed download shows that the values from the first pass are
    // still stored.
    Sdk::RemoteConfigs::ApplyCachedRemoteConfig();
    Step();
    // 5000000000 does not fit in 32 bits, so this also checks the width of the value on its way
    // through the file. It covers the default of 3, while pace has no remote value and keeps its
    // default of 1.5.
    EXPECT_EQ(Sdk::RemoteConfigs::GetLongValue("lives"), 5000000000);
    EXPECT_EQ(Sdk::RemoteConfigs::GetDoubleValue("pace"), 1.5);
    EXPECT_TRUE(Sdk::RemoteConfigs::GetBooleanValue("on"));
}

TEST_F(BridgeTest, ASlipInAHandEditedPublisherFileCostsOnlyTheValueItTouches) {
    Sdk::RemoteConfigs::Initialize();
    // The configuration has no defaults, so whatever is read below can come only from the stored
    // file.
    ASSERT_TRUE(Sdk::LoadConfig("{}"));
    const std::string values = Files::DataFolder() + "/publisher/remote-values.json";
    // The slips are a byte order mark in front, then a capitalised True with NaN and a trailing
    // comma, then a missing comma and a string that is cut off. In each case lives must still be
    // read.
    const std::pair<const char*, long> cases[] = {{"\xEF\xBB\xBF{\"lives\": 7}", 7},
                                                  {R"({"lives": 8, "on": True, "pace": NaN,})", 8},
                                                  {R"({"pace": 2 "lives": 9, "cut": "hal)", 9}};
    for (const auto& [stored, lives] : cases) {
        ASSERT_TRUE(Files::WriteAtomically(values, stored));
        Sdk::RemoteConfigs::ApplyCachedRemoteConfig();
        Step();
        EXPECT_EQ(Sdk::RemoteConfigs::GetLongValue("lives"), lives) << stored;
        // In the second case the misspelt True must not count as true; in the other two the key is
        // absent.
        EXPECT_FALSE(Sdk::RemoteConfigs::GetBooleanValue("on")) << stored;
    }
}

TEST_F(BridgeTest, TheJournalKeepsTheLatestRecordsWithinItsCap) {
    Sdk::Analytics::Initialize();
    // The names alone come to 2,000,000 bytes, nearly four times the 524,288 allowed for the whole
    // folder, so older records have to be dropped.
    for (int count = 0; count < 2000; ++count)
        Sdk::Analytics::LogEvent(std::string(1000, 'x'));
    Sdk::Profilers::StartTrace("load");
    Sdk::Profilers::IncrementTraceMetric("load", "trees", 2);
    Sdk::Profilers::IncrementTraceMetric("load", "trees", 3);
    Sdk::Profilers::StopTrace("load");

    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Files::DataFolder() + "/publisher"))
        bytes += entry.file_size();
    EXPECT_LE(bytes, 512u * 1024);
    // The trace is written last, so it has to survive the dropping. Its two increments, 2 and 3,
    // are recorded as the sum 5.
    EXPECT_THAT(Files::Read(Files::DataFolder() + "/publisher/journal.jsonl"), Optional(HasSubstr(R"({"trees":5})")));

    // Where the older records cannot be put aside, the journal stops at its cap.
    const std::string journal = Files::DataFolder() + "/publisher/journal.jsonl";
    std::filesystem::remove(journal + ".old");
    // A directory cannot be replaced by renaming a file onto it, so the full journal has nowhere
    // to go.
    std::filesystem::create_directory(journal + ".old");
    for (int count = 0; count < 2000; ++count)
        Sdk::Analytics::LogEvent(std::string(1000, 'x'));
    EXPECT_LE(std::filesystem::file_size(journal), 256u * 1024);
}

TEST_F(BridgeTest, TheLibrarysFilesOpenNothingPlantedAndNothingThatWaits) {
    Sdk::Events::AddListener(SdkEvent::REMOTE_CONFIGS_Applied, Noting());
    Sdk::Events::AddListener(SdkEvent::REMOTE_CONFIGS_DownloadFailed, Noting());
    Sdk::RemoteConfigs::Initialize();
    Sdk::Analytics::Initialize();
    const LoopbackPeer peer(LoopbackPeer::Reply(R"({"lives": 5})"));
    ASSERT_TRUE(Sdk::LoadConfig(Json::Map({{"remote_configs", Json::Map({{"url", peer.Url()}})}}).Dump()));
    const std::string values = Files::DataFolder() + "/publisher/remote-values.json";
    ExpectWritesOpenNothingPlanted(values, [&] {
        // Cleared at the start of each write, so that an event from an earlier one cannot pass for
        // this one's result.
        m_heard.clear();
        Sdk::RemoteConfigs::DownloadAndApplyRemoteConfig();
        return AwaitReal([&] { return !m_heard.empty(); }) && Value(m_heard, ElementsAre(HasSubstr("_applied")));
    });

    // Pipes where it reads and where it appends: neither is waited for, nor taken for a file.
    const std::string journal = Files::DataFolder() + "/publisher/journal.jsonl";
    for (const std::string& pipe : {values, journal}) {
        std::filesystem::remove(pipe);
        ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    }
    // Being read, the journal's pipe would let a writer open it without waiting.
    const int journalReader = open(journal.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    {
        // The pipe offers 7 where the downloaded file held 5, so the value read at the end tells
        // which source was used.
        const PipeReleaser release(values, R"({"lives": 7})");
        Sdk::RemoteConfigs::ApplyCachedRemoteConfig();
        Sdk::Analytics::LogEvent("ride");
        Step();
    }
    char bytes[64];
    // Reading gives 0 when no writer has the pipe open and -1 when one has but sent nothing. Only
    // a positive count means that a record went in.
    EXPECT_LE(read(journalReader, bytes, sizeof bytes), 0) << "something was written into the pipe";
    close(journalReader);
    EXPECT_EQ(Sdk::RemoteConfigs::GetLongValue("lives"), 5);
}

TEST_F(BridgeTest, TheJournalIsAppendedThroughNoLinkAndToNoFileOfAnotherName) {
    namespace fs = std::filesystem;
    Sdk::Analytics::Initialize();
    const std::string journal = Files::DataFolder() + "/publisher/journal.jsonl";
    const std::string elsewhere = TempFolder() + "/elsewhere";
    const std::string nowhere = TempFolder() + "/nowhere";
    const std::pair<std::string, std::function<void()>> plants[] = {
        {"a link", [&] { fs::create_symlink(elsewhere, journal); }},
        {"a link that leads nowhere", [&] { fs::create_symlink(nowhere, journal); }},
        {"a second name", [&] { ASSERT_EQ(link(elsewhere.c_str(), journal.c_str()), 0); }},
    };
    for (const auto& [planted, plant] : plants) {
        // The order matters: the other file must exist before a second name can be given to it,
        // and the journal's name must be free before a link can take it. Removing a symbolic link
        // takes away the link and leaves its target.
        ASSERT_TRUE(Files::WriteAtomically(elsewhere, "someone else's\n"));
        fs::create_directories(fs::path(journal).parent_path());
        fs::remove(journal);
        fs::remove(nowhere);
        plant();
        Sdk::Analytics::LogEvent("ride");
        Step();
        EXPECT_EQ(Files::Read(elsewhere), "someone else's\n") << planted;
        // Appending through the dangling link would have created its target, which is why that
        // path is checked too.
        EXPECT_FALSE(fs::exists(nowhere)) << planted;
    }
}

TEST_F(BridgeTest, AGameThatAnotherShutsOutWritesNoneOfTheLibrarysFiles) {
    // The other game has to hold its place before the preferences are loaded and the modules
    // start, so that this one begins as the game shut out.
    const OtherGame first(1);
    ASSERT_TRUE(first.Holds());
    Preferences::Load(true);
    Sdk::Events::AddListener(SdkEvent::REMOTE_CONFIGS_Applied, Noting());
    Sdk::Events::AddListener(SdkEvent::REMOTE_CONFIGS_DownloadFailed, Noting());
    Sdk::Analytics::Initialize();
    Sdk::RemoteConfigs::Initialize();
    const LoopbackPeer peer(LoopbackPeer::Reply(R"({"lives": 5})"));
    ASSERT_TRUE(Sdk::LoadConfig(Json::Map({{"remote_configs", Json::Map({{"url", peer.Url()}})}}).Dump()));

    Sdk::Analytics::LogEvent("ride");
    Sdk::RemoteConfigs::DownloadAndApplyRemoteConfig();
    // Either outcome will do. The wait makes sure that the download is over, since files looked
    // for any earlier would be missing anyway.
    ASSERT_TRUE(AwaitReal([&] { return !m_heard.empty(); }));
    EXPECT_FALSE(std::filesystem::exists(Files::DataFolder() + "/publisher/journal.jsonl"));
    EXPECT_FALSE(std::filesystem::exists(Files::DataFolder() + "/publisher/remote-values.json"));
}

TEST_F(BridgeTest, ConsentIsAskedForOnlyWhereItApplies) {
    // Static so that the callbacks need no capture. It is set to zero by hand because it outlives
    // a single run of the test.
    static int completions;
    completions = 0;
    ASSERT_TRUE(Sdk::LoadConfig("{}"));
    Sdk::Platform::StartGDPRConsentProcess([] { ++completions; });
    Step(2);
    // With nothing in the configuration the process finishes by itself, which is the first
    // completion.
    EXPECT_EQ(Sdk::Platform::GetSubjectToGDPRStatus(), Sdk::Platform::SubjectToGDPRStatus::NotSubjectToGDPR);

    ASSERT_TRUE(Sdk::LoadConfig(R"({"platform": {"subject_to_gdpr": true}})"));
    Sdk::Platform::StartGDPRConsentProcess([] { ++completions; });
    Step(2);
    // Still one after two more frames: where consent applies, the process waits for the button,
    // and accepting brings the second completion.
    EXPECT_EQ(completions, 1);
    ClickLabel("SYSTEM_ACCEPT");
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(Sdk::Platform::HasGDPRConsent());
}

TEST_F(BridgeTest, TheDebugWindowNeedsAConfigurationAndEmitsItsTriggers) {
    using Pellux::Utilities::PXDebugGUI;
    PXDebugGUI::Instance()->SetState(PXDebugGUI::eState::events_gui);
    EXPECT_THAT(TakeErrors(), ElementsAre("No config has been loaded"));

    ASSERT_TRUE(Sdk::LoadConfig(R"({"events": {"triggers": [
        {"event": "first"}, {"event": "second", "actions": [{"action": "emit:echo"}]}]}})"));
    Sdk::Events::AddListener("echo", Noting());
    // The state is requested again because the first request was refused for lack of a
    // configuration.
    PXDebugGUI::Instance()->SetState(PXDebugGUI::eState::events_gui);
    Step(3);
    ClickLabel("second");
    ClickLabel("HIDE GUI");
    // Pressing the second trigger runs its action, which emits "echo" without data. Hiding the
    // window must then leave nothing that can be pressed.
    EXPECT_THAT(m_heard, ElementsAre("echo:"));
    EXPECT_THAT(Gui::Pressables(), IsEmpty());
}

TEST_F(BridgeTest, TheLibrarysWindowShowsTheGamesWidgetsAndReportsEachPressOnce) {
    int presses = 0;
    bool isTicked = false;
    Sdk::Events::AddListener(SdkEvent::DEBUG_RenderDebug, PelluxCallback([&](auto&, auto&) {
                                 // The listener runs each time the window asks for the game's
                                 // widgets, and the button's result is added as 0 or 1. A press
                                 // reported in two frames would therefore count twice.
                                 presses += Sdk::Debug::ImGuiButton("Count");
                                 // The checkbox returns the new state and has to be given it again
                                 // the next time, so the variable must live outside the listener.
                                 isTicked = Sdk::Debug::ImGuiCheckbox("Tick", isTicked);
                             }));
    Sdk::Debug::AddDiagnostics("game.track", "7");
    Sdk::Debug::Show();
    Step(6);
    EXPECT_THAT(Gui::ReadableTexts(), Contains("game.track: 7"));

    // The unticked box carries "[ ]" as part of its name, and Close comes last because it takes
    // the other controls away.
    for (const char* label : {"Count", "[ ] Tick", "Close"})
        ClickLabel(label);
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(isTicked);
    EXPECT_THAT(Gui::Pressables(), IsEmpty());
}

} // namespace
