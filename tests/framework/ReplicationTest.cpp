/*
 * Runs replicated objects against a fake network and checks both directions: what an owner sends,
 * and what a proxy takes over from a received record. The later tests follow such records into a
 * replay, where a recorder keeps them by label, frame and origin and a player hands them out again
 * frame by frame. Frame numbers are set by hand there, so recording needs no running game.
 */
#include "FakeNetwork.h"
#include "framework/replication/TQReplicatedBehaviour.h"
#include "framework/session/TQWorldInfo.h"
#include "framework/table/TableError.h"
#include "support/EngineTest.h"

namespace {

using namespace TQ_GameplayFramework;
using testing::ElementsAre;

// One field of each kind: height and tilt go unreliably, flying reliably, and secret is described
// without a flag, so it must neither be sent nor be accepted.
struct Kite : TQReplicatedBehaviour {
    static void Describe(TypeBuilder<Kite>& type) {
        type.Name("Test.Kite").Base<TQReplicatedBehaviour>();
        type.Field("height", &Kite::height, kUnreliable).Field("tilt", &Kite::tilt, kUnreliable);
        type.Field("flying", &Kite::flying, kReliable).Field("secret", &Kite::secret);
    }

    float height = 0.0f;
    Quaternion tilt = kIdentity;
    bool flying = false;
    int secret = 0;
};

class ReplicationTest : public EngineTest {
protected:
    ReplicationTest() { TQWorldInfo::Instance()->SetNetworkInterface(m_network); }

    static Kite& MakeKite(const char* name, eNetworkAuthority authority) {
        Kite& kite = Scenes::Create(name).AddComponent<Kite>();
        kite.SetNetAuthority(authority);
        return kite;
    }

    std::vector<std::string> KeysSentIn(float seconds) {
        m_network->sent.clear();
        RunFor(seconds);
        std::vector<std::string> keys;
        for (const NetworkHashPtr& record : m_network->sent)
            std::ranges::transform(record->Data, std::back_inserter(keys), &TableEntry::key);
        return keys;
    }

    std::shared_ptr<FakeNetwork> m_network = std::make_shared<FakeNetwork>(eNetworkMode::Server);
};

TEST_F(ReplicationTest, SendsEverythingOnceAndThenOnlyWhatMovesBeyondItsTolerance) {
    Kite& kite = MakeKite("Red", eNetworkAuthority::Owner);
    EXPECT_THAT(KeysSentIn(1.0f), ElementsAre("height", "tilt", "flying"));
    EXPECT_EQ(m_network->sent.at(0)->Label, "NetUpdate_Red_Test.Kite");
    // The flying field makes the whole record reliable; a later one with just the unreliable
    // fields is not.
    EXPECT_TRUE(m_network->wasReliable);

    kite.height = 0.0008f;
    kite.tilt = AngleAxis(0.4f, kUp);
    EXPECT_THAT(KeysSentIn(1.0f), ElementsAre());
    // Differences count from the value last sent. Height is now 0.0016 from the 0 sent at first,
    // yet just 0.0008 from the earlier step, which was too small to send; tilt is 0.6 degrees
    // against 0.2.
    kite.height = 0.0016f;
    kite.tilt = AngleAxis(0.6f, kUp);
    EXPECT_THAT(KeysSentIn(1.0f), ElementsAre("height", "tilt"));
    EXPECT_FALSE(m_network->wasReliable);

    kite.GetNetReplicatedFieldInfo("flying")->alwaysSend = true;
    EXPECT_EQ(KeysSentIn(1.0f).size(), 4u);
}

TEST_F(ReplicationTest, OnlyTheProxyThatARecordNamesAppliesIt) {
    Kite& proxy = MakeKite("Red", eNetworkAuthority::SimulatedProxy);
    // Shares name and type with the proxy, so the label fits, and its authority alone keeps the
    // record out.
    const Kite& owner = MakeKite("Red", eNetworkAuthority::Owner);
    const Kite& other = MakeKite("Blue", eNetworkAuthority::SimulatedProxy);
    std::size_t keysHeard = 0;
    proxy.OnReplicationDataUpdated.Subscribe(&m_owner, [&](float, const Table& table) { keysHeard = table.Size(); });

    // Height arrives as an integer and is converted. The value for secret is dropped, though
    // listeners are still given the table with both keys.
    TQMultiplayerInterface::OnHashtableReceived(std::make_shared<TQNetworkHash>(
        TQNetworkHash{.Label = "NetUpdate_Red_Test.Kite", .Data = {{"height", 3}, {"secret", 9}}}));
    EXPECT_EQ(proxy.height, 3.0f);
    EXPECT_EQ(proxy.secret, 0);
    EXPECT_EQ(keysHeard, 2u);
    EXPECT_EQ(owner.height, 0.0f);
    EXPECT_EQ(other.height, 0.0f);
}

TEST_F(ReplicationTest, APeerCannotSendWhatIsNotANumber) {
    Kite& proxy = MakeKite("Red", eNetworkAuthority::SimulatedProxy);
    // Not a number, a double beyond the range of float, and a quaternion with one infinite
    // component. Each has to throw before the field is written.
    const TableEntry poison[] = {{"height", NAN}, {"height", 1e300}, {"tilt", Quaternion(1, 0, 0, INFINITY)}};
    for (const TableEntry& entry : poison)
        EXPECT_THROW(proxy.ApplyReplicationData({entry}, 0.0f), TableError) << entry.value.ToString();
    EXPECT_EQ(proxy.height, 0.0f);
    EXPECT_EQ(proxy.tilt, kIdentity);
}

TEST_F(ReplicationTest, AReplayKeepsAllThatAnHonestOpponentSendsAndBoundsAFlood) {
    NetworkHashEvent received;
    TQNetworkHashRecorder recorder(received);
    recorder.ReplayStartFrame = 0;
    recorder.HashLabelFilter = "Pawn";
    const auto arrive = [&](int frame, int count) {
        for (int each = 0; each < count; ++each)
            received.Raise(std::make_shared<TQNetworkHash>(TQNetworkHash{.Label = "Pawn", .FrameNumber = frame}));
    };
    // Four a second for three minutes, one of them held up for ten seconds and delivered all at once.
    constexpr int kStepsASecond = 50;
    constexpr int kSeconds = 180;
    for (int second = 0; second < kSeconds; ++second) {
        // The pause withholds 10 * 4 = 40 records, and second 100 brings them with its own 4. A
        // burst of 44 must pass whole, for 4 * 180 = 720 in all.
        const bool isHeldUp = second >= 90 && second < 100;
        arrive(second * kStepsASecond, isHeldUp ? 0 : second == 100 ? 44 : 4);
    }
    EXPECT_EQ(recorder.NetworkHashes().size(), 4u * kSeconds);

    arrive(kSeconds * kStepsASecond, 100'000);
    const float bound = TQNetworkHashRecorder::kReceivedBurst + TQNetworkHashRecorder::kReceivedPerSecond * kSeconds;
    EXPECT_LE(recorder.NetworkHashes().size(), bound);
    // Our own records do not share the allowance that the flood has used up.
    recorder.AddNetworkHash(std::make_shared<TQNetworkHash>(TQNetworkHash{.Label = "Pawn of our own"}));
    EXPECT_EQ(recorder.NetworkHashes().back()->Label, "Pawn of our own");
}

// In the replay our own rider is a proxy like the other: what the other player sends in its name would move it.
TEST_F(ReplicationTest, AReplayKeepsNothingThatTheOtherPlayerSendsInTheNameOfOurOwnObjects) {
    NetworkHashEvent received;
    TQNetworkHashRecorder recorder(received);
    recorder.HashLabelFilter = "Pawn";
    const auto record = [](const char* label, int frame) {
        return std::make_shared<TQNetworkHash>(TQNetworkHash{.Label = label, .FrameNumber = frame});
    };
    // Our rider's first record goes out as it appears, before the run.
    recorder.AddNetworkHash(record("Our Pawn", 0));
    recorder.ReplayStartFrame = 10;
    received.Raise(record("Our Pawn", 20));
    received.Raise(record("Their Pawn", 20));
    recorder.AddNetworkHash(record("Our Pawn", 21));

    std::vector<std::string> kept;
    std::ranges::transform(recorder.NetworkHashes(), std::back_inserter(kept), &TQNetworkHash::Label);
    EXPECT_THAT(kept, ElementsAre("Their Pawn", "Our Pawn"));
}

TEST_F(ReplicationTest, PlaybackGivesEachRecordInItsOwnFrameAndCanStartOver) {
    NetworkHashEvent received;
    TQReplayDispatcher replay(received);
    const auto record = [&](const char* label, int frame) {
        replay.DispatchHash(std::make_shared<TQNetworkHash>(TQNetworkHash{.Label = label, .FrameNumber = frame}),
                            false);
    };
    replay.ClearReplayRecorder();
    record("Pawn too early", 11);
    replay.NetworkHashRecorder()->ReplayStartFrame = 10;
    replay.NetworkHashRecorder()->HashLabelFilter = "Pawn";
    record("Pawn start", 10);
    record("Pawn a", 11);
    record("State", 11);
    record("Pawn b", 13);
    record("Pawn c", 13);
    record("Pawn end", 14);
    replay.NetworkHashRecorder()->ReplayEndFrame = 14;

    std::vector<std::string> played;
    received.Subscribe(&m_owner, [&](const NetworkHashPtr& each) { played.push_back(each->Label); });
    // Clear runs inside the tick that ends the replay, so the tick after it must find nothing to
    // play.
    replay.CreateReplayPlayer([&] {
        replay.Clear();
        played.push_back("stop");
    });
    replay.PhysicsTick();
    replay.NetworkHashPlayer()->Restart();
    for (int step = 0; step < 5; ++step) {
        played.push_back("|");
        replay.PhysicsTick();
    }
    // Play begins at frame 11, the one after the start. Restart brings it back there, so Pawn a
    // comes twice. Then frame 12 is empty, 13 gives two in recorded order, and 14, the end frame,
    // gives the stop instead of its record. State is filtered out by label.
    EXPECT_THAT(played, ElementsAre("Pawn a", "|", "Pawn a", "|", "|", "Pawn b", "Pawn c", "|", "stop", "|"));
}

} // namespace
