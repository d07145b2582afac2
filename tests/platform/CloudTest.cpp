/*
 * Checks how a game's local save and its cloud copy are compared, uploaded and downloaded, and how
 * failures are reported. The fixture plays the game by filling in TQCloud's callbacks over
 * m_history, and notes the answers in m_events as text; AwaitAnswer runs until one arrives. Tests
 * with a slot go through BootWithSlot and then a Download that opens it, before an upload can
 * work. Some others hand a record straight to DEBUG_OnSyncComplete.
 */
#include "PlatformTest.h"
#include "host/HostFaults.h"
#include "host/overlay/SystemOverlay.h"
#include "platform/TQApplication.h"
#include "platform/cloud/TQCloudGooglePlayAndroid.h"
#include "platform/cloud/TQCloudWindows.h"

using namespace testing;
using namespace TQPlugin;
using enum TQCloud::eTQCloudMode;

namespace {

/// Plays a game whose whole save is its history.
class CloudTest : public PlatformTest {
protected:
    CloudTest() {
        // The last identifier stands for the current save, and saving appends one, so two saves
        // can be compared by which history holds the other's last.
        TQCloud::GetLocalSaveGUID = [this] { return m_history.empty() ? Guid{} : m_history.back(); };
        TQCloud::GetLocalSaveHasUserProgress = [this] { return m_hasProgress; };
        TQCloud::DoesLocalSaveHistoryContainGuid = [this](Guid id) { return std::ranges::count(m_history, id) > 0; };
        TQCloud::PerformLocalSaveWithGUID.Subscribe(&m_owner, [this](Guid id) { m_history.push_back(id); });
        TQCloud::OnCloudSaveDownloaded.Subscribe(&m_owner, [this](auto state, const TQCloudSave* record) {
            m_events.push_back(EnumToString(state));
            m_downloaded = record ? std::optional(*record) : std::nullopt;
        });
        // The message follows the colon, so "timeout:" is a timeout with an empty message.
        const auto noteError = [this](auto error, auto& message) {
            m_events.push_back(EnumToString(error) + ':' + message);
        };
        TQCloud::OnCloudSaveDownloadError.Subscribe(&m_owner, noteError);
        TQCloud::OnCloudSaveUploadError.Subscribe(&m_owner, noteError);
        Note(TQCloud::OnCloudSaveUploaded, "uploaded");
    }

    static TQCloud& Cloud() { return *Hub().Cloud(); }

    /// One identifier for each letter.
    static std::vector<Guid> History(std::string_view letters) {
        std::vector<Guid> history;
        for (const char letter : letters)
            history.push_back({{static_cast<std::uint8_t>(letter)}});
        return history;
    }

    static std::string Record(std::string_view letters) { return TQCloudSave("P", "", 0, 0, History(letters)).ToXML(); }

    void BootWithSlot() {
        Boot(R"({"gameNetworkEnabled": true, "cloudEnabled": true})");
        EXPECT_FALSE(Cloud().LoadData(0.0f)) << "not signed in yet, but the refusal starts that";
        Step();
    }

    std::string AwaitAnswer() {
        EXPECT_TRUE(RunUntil([this] { return !m_events.empty(); }));
        return m_events.size() == 1 ? TakeEvents().front() : "not one answer";
    }

    std::string Download(float timeout = 20.0f) {
        EXPECT_TRUE(Cloud().LoadData(timeout));
        return AwaitAnswer();
    }

    void StartUpload() { Cloud().SaveData("Zoë", "<save a=\"1\"/>", 89.6f, 0.25f, m_history, 10.0f); }

    std::vector<Guid> m_history;
    bool m_hasProgress = true;
    std::optional<TQCloudSave> m_downloaded;
};

TEST_F(CloudTest, TheHistoriesDecideWhichCopyContainsTheOther) {
    struct Case {
        const char* local;
        const char* cloud;
        const char* result;
        bool hasProgress = true;
    };
    // One side contains the other when it goes on from the other's last identifier: "abc" has the
    // b that ends "ab". With "abc" against "abd" neither does. The last case has equal histories
    // but no progress, which counts as no local save.
    const Case cases[] = {
        {"ab", "ab", "Synchronized"},
        {"ab", "abc", "CloudSaveContainsLocalSave"},
        {"abc", "ab", "LocalSaveContainsCloudSave"},
        {"abc", "abd", "Conflicted"},
        {"", "ab", "NoLocalSave"},
        {"ab", "ab", "NoLocalSave", false},
    };
    Boot();
    Cloud().SetMode(synchronizing);
    for (const Case& each : cases) {
        m_history = History(each.local);
        m_hasProgress = each.hasProgress;
        Cloud().DEBUG_OnSyncComplete(Record(each.cloud));
        EXPECT_THAT(TakeEvents(), ElementsAre(each.result)) << each.local << " against " << each.cloud;
    }

    Cloud().DEBUG_OnSyncComplete("<TQCloudSave><GUIDHistory><guid>x</guid></GUIDHistory></TQCloudSave>");
    EXPECT_THAT(TakeEvents(), ElementsAre("deserialization:"));
    TakeErrors();
}

TEST_F(CloudTest, AConflictDuringPlayIsKeptSilentlyAndStopsUploads) {
    Boot();
    m_history = History("ab");
    Cloud().SetMode(ingame_synched);
    Cloud().DEBUG_OnSyncComplete(Record("ac"));
    EXPECT_EQ(Cloud().Mode(), ingame_conflicted);
    EXPECT_EQ(Cloud().LastCloudSaveConflict()->GUIDHistory, History("ac"));

    StartUpload();
    EXPECT_THAT(TakeErrors(),
                AllOf(Contains("!!!TQCloud::SaveData cannot run!!!"), Contains("m_mode=ingame_conflicted")));
    // The events are read here for the first time, so this covers the conflict as well as the
    // refused upload. The refusal also comes before the local save, which leaves the history as it
    // was.
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_EQ(m_history, History("ab"));
}

TEST_F(CloudTest, AnUploadComesBackFromTheSlotAfterARestart) {
    BootWithSlot();
    EXPECT_EQ(Download(), "NoCloudSave");
    StartUpload();
    EXPECT_EQ(AwaitAnswer(), "uploaded");

    // m_history belongs to the fixture and outlives the restart, as the slot does. The upload
    // added the same identifier to both, hence "Synchronized".
    Restart();
    BootWithSlot();
    ASSERT_EQ(Download(), "Synchronized");
    EXPECT_EQ(m_downloaded->GameDataXML, "<save a=\"1\"/>");
    // The name comes back with a question mark for the letter outside ASCII, while the game data
    // and the play time return unchanged.
    EXPECT_EQ(m_downloaded->PlayerName, "Zo?");
    EXPECT_EQ(m_downloaded->TotalSecondsPlayed, 89.6f);
}

TEST_F(CloudTest, EachFailureOfTheSlotEndsInItsError) {
    BootWithSlot();
    EXPECT_EQ(Download(2.0f), "timeout:") << "the slot is not opened in the first five seconds";
    // With no open slot the upload fails, yet the game still saves, unlike an upload refused for
    // its mode.
    StartUpload();
    EXPECT_EQ(AwaitAnswer(), "native:Google Play save is null!");
    EXPECT_THAT(m_history, SizeIs(1)) << "the game saves whether or not the upload starts";

    EXPECT_EQ(Download(), "NoCloudSave");
    HostFaults::Set(HostFault::SavedGameTimeout);
    StartUpload();
    EXPECT_EQ(AwaitAnswer(), "timeout:TimeoutError");

    TQCloud::CHECK_NETWORK = true;
    Settings::Set("device.network", "none");
    EXPECT_FALSE(Cloud().LoadData(0.0f));
    EXPECT_EQ(AwaitAnswer(), "nointernet:No internet");
}

TEST_F(CloudTest, QuittingWaitsForAnUpload) {
    BootWithSlot();
    Download();
    StartUpload();
    // No step has run since the upload began, so it is still under way and holds the quit back;
    // one step finishes it.
    TQApplication::Quit();
    EXPECT_FALSE(Engine::IsQuitRequested());
    EXPECT_TRUE(SystemOverlay::IsSpinnerVisible());
    Step();
    EXPECT_TRUE(Engine::IsQuitRequested());
}

TEST_F(CloudTest, ASimulatedDownloadIsRepeatedEachSecondUntilItTimesOut) {
    Boot();
    int reads = 0;
    Cloud().isDebug = true;
    TQCloud::SimulateDownload = [&] { ++reads; };
    // Reads count up and the cancel flips the sign: 3.5 seconds have room for reads at 0, 1, 2 and
    // 3, so -4 means four reads and then one cancel. A read after it would give -3.
    TQCloud::CancelSimulations = [&] { reads = -reads; };
    EXPECT_EQ(Download(3.5f), "timeout:");
    EXPECT_EQ(reads, -4);
}

TEST_F(CloudTest, AManualConflictGoesToTheStoredVersionOnlyForALongerPlayTime) {
    BootWithSlot();
    // Eleven seconds against 10 picks the stored version, and a tie at 10 picks the other.
    for (const auto& [storedSeconds, winner] : {std::pair{11, "s"}, {10, "u"}}) {
        std::string kept;
        dynamic_cast<TQCloudGooglePlayAndroid&>(Cloud()).OpenConflictCallback(
            [&](auto& metadata) { kept = metadata.name; }, {.name = "s", .playedSeconds = storedSeconds}, Record("s"),
            {.name = "u", .playedSeconds = 10}, Record("u"));
        EXPECT_EQ(kept, winner);
        EXPECT_EQ(m_downloaded->GUIDHistory, History(winner));
    }
}

TEST_F(CloudTest, TheDesktopBackEndPollsItsFileAndReadsItOnlyDuringPlay) {
    auto& cloud = Scenes::Create("Desktop").AddComponent<TQCloudWindows>();
    TQCloudWindows::CheckFileChangedDel = [&] { cloud._OnFileDeltaChanged(); };
    TQCloudWindows::GetCloudStringDel = [&](auto&) { cloud._OnGetCloudStringComplete(""); };
    // Outside play this long wait must bring no answer; the same wait in play brings one, the sole
    // event expected at the end.
    RunFor(16.0f);
    cloud.SetMode(ingame_unsynched);
    RunFor(16.0f);
    EXPECT_THAT(TakeEvents(), ElementsAre("NoCloudSave"));
}

TEST_F(CloudTest, TheRecordCapsItsHistoryAndBearsABadDate) {
    // These 1,001 identifiers and one more leave 1,000: the a and one b go, the oldest first, and
    // the new c stays at the end.
    TQCloudSave record("P", "", 0, 0, History('a' + std::string(1000, 'b')));
    record.AddGUIDToHistory(History("c").front());
    EXPECT_EQ(record.GUIDHistory, History(std::string(999, 'b') + 'c'));
    EXPECT_THAT(record.ToXML(), HasSubstr("<guid>63000000-0000-0000-0000-000000000000</guid>"));

    const auto read = TQCloudSave::FromXML("<TQCloudSave><SomeDate>2026-13-01 00:00:00</SomeDate></TQCloudSave>");
    ASSERT_TRUE(read);
    // Month 13 cannot be parsed, but the record still loads, and its date is something other than
    // the default.
    EXPECT_NE(read->SomeDate(), DateTime());
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("TQCloudSave can't parse DateTime value:")));
}

} // namespace
