/*
 * Saves player profiles to Preferences, loads them back and checks what is kept, uploaded or
 * refused. Garden holds the data, and Gardener wraps it and counts uploads instead of sending
 * anything. The save is the text stored under DATA, which the tests compare before and after a
 * failure. The fixture first sets the clock and switches cloud saving on, so that dates and
 * uploads depend on the steps of the test.
 */
#include "engine/core/Preferences.h"
#include "engine/core/Settings.h"
#include "engine/core/Text.h"
#include "framework2/profile/TQPlayerProfile.h"
#include "support/EngineTest.h"
#include "support/OtherGame.h"

namespace {

using namespace TQGameplay;

struct Garden : TQPlayerProfileData {
    static void Describe(TypeBuilder<Garden>& type) {
        type.Name("Garden").Base<TQPlayerProfileData>().Field("apples", &Garden::apples);
    }
    // RecordOf sees the static type of this object, so a derived type that adds fields must
    // override this again, or its own fields would be missing from the record.
    RecordRef Record() const override { return RecordOf(*this); }

    int apples = 0;
};

struct Gardener : TQPlayerProfile {
    using TQPlayerProfile::TQPlayerProfile;

    float Progress() const override { return 0.5f; }
    void UploadSaveToCloud() override { ++uploads; }
    // The cast to a reference throws std::bad_cast if the profile holds data of another type.
    int& Apples() const { return dynamic_cast<Garden&>(Data()).apples; }

    int uploads = 0;
};

/// XML has no form for a reference to an object.
struct UnwritableGarden : Garden {
    static void Describe(TypeBuilder<UnwritableGarden>& type) {
        type.Name("UnwritableGarden").Base<Garden>().Field("gnome", &UnwritableGarden::gnome);
    }
    RecordRef Record() const override { return RecordOf(*this); }

    Handle<SceneObject> gnome;
};

class SecondProfileTest : public EngineTest {
protected:
    SecondProfileTest() {
        Time::SetUtc(1.7e9);
        Settings::Set("plugins", Json::Parse(R"({"cloudEnabled": true})"));
    }

    static std::shared_ptr<Gardener> Load() { return TQPlayerProfile::Load<Gardener, Garden>(); }
};

TEST_F(SecondProfileTest, ASaveComesBackWithItsHistoryAndOnlyTheTimeActuallyPlayed) {
    EXPECT_EQ(Load(), nullptr);
    Gardener first(std::make_shared<Garden>());
    first.Apples() = 3;
    // The history already has 1000 entries when Save adds its GUID. It still has 1000 after
    // loading, with the new one as current, so an older entry made room.
    first.Data().cloudData.SaveGUIDHistory.resize(1000);
    RunFor(5.0f);
    const Guid save = Guid::New();
    first.Save(save, false);

    // The clock jumps by 100,000,000 s between the two sessions, none of which may count as play.
    // Only the 5 s before and the 2 s after do, hence about 7.
    Time::SetUtc(1.8e9);
    const std::shared_ptr<Gardener> second = Load();
    PlayerCloudData& books = second->Data().cloudData;
    EXPECT_EQ(second->Apples(), 3);
    EXPECT_EQ(books.SomeDate(), first.Data().cloudData.SomeDate());
    EXPECT_EQ(books.GetCurrentGUID(), save);
    EXPECT_EQ(books.SaveGUIDHistory.size(), 1000u);
    RunFor(2.0f);
    second->Save(Guid::New(), false);
    EXPECT_NEAR(books.TotalSecondsPlayed, 7.0f, 2.0f);
}

TEST_F(SecondProfileTest, UploadsOnlyWhenTheCallerAndThePlayerAgree) {
    Gardener profile(std::make_shared<Garden>());
    // Only this call uploads: a player who has not chosen yet counts as willing. The second call
    // passes false, and the third meets the player's refusal.
    profile.Save(Guid::New(), true);
    profile.Save(Guid::New(), false);
    profile.SetUserCloudSaveChoice(PlayerCloudData::eUserCloudSaveChoice::no);
    profile.Save(Guid::New(), true);
    EXPECT_EQ(profile.uploads, 1);
}

TEST_F(SecondProfileTest, ASaveThatIsNotOnTheDiskIsNotUploaded) {
    OtherGame first(1);
    // Without the other game's hold the save could reach the disk, and the test would not be
    // exercising a failed one.
    ASSERT_TRUE(first.Holds());
    Preferences::Load(true);
    Gardener profile(std::make_shared<Garden>());
    profile.Save(Guid::New(), true);
    EXPECT_EQ(profile.uploads, 0);
}

TEST_F(SecondProfileTest, NothingBrokenEverReplacesTheSave) {
    Gardener profile(std::make_shared<Garden>());
    profile.Apples() = 3;
    profile.Save(Guid::New(), false);
    const std::string stored = Preferences::GetString("DATA");

    // Truncated XML and a record that cannot be written are two ways to fail. Both must leave the
    // stored text as it was and report an error.
    profile.OverrideSaveData<Garden>("<Garden><apples>");
    Gardener unwritable(std::make_shared<UnwritableGarden>());
    unwritable.Save(Guid::New(), true);
    EXPECT_EQ(Preferences::GetString("DATA"), stored);
    EXPECT_EQ(unwritable.uploads, 0);
    // Taking the errors also empties the list, so the later check sees only the message about the
    // date.
    EXPECT_FALSE(TakeErrors().empty());

    // 30 February does not exist, so the date is reported as unreadable, yet the rest of the data
    // is accepted and 9 apples replace the 3.
    profile.OverrideSaveData<Garden>(
        "<Garden><cloudData><SomeDate>2023-02-30 10:00:00</SomeDate></cloudData><apples>9</apples></Garden>");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("TQCloudSave can't parse DateTime value:")));
    EXPECT_EQ(Load()->Apples(), 9);
}

} // namespace
