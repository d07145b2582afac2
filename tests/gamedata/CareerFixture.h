#pragma once

#include "engine/core/Preferences.h"
#include "framework/players/TQAchievement.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "support/EngineTest.h"

using namespace TQ_SnowboardGame;

/// A goal that is met once the profile says so. The real kinds live in a higher layer.
struct StoredGoal : TQAchievement {
    static void Describe(TypeBuilder<StoredGoal>& type) { type.Name("Test.StoredGoal").Base<TQAchievement>(); }

    void SetOwnerAfterInstantiation(TQPlayerProfile&) override {}
    bool IsUnlocked(TQPlayerProfile& profile) override {
        return dynamic_cast<SnowboardPlayerProfile&>(profile).GetIsObjectiveUnlocked(Name());
    }
    std::string GetAchievementProgressString(TQPlayerProfile&) const override { return {}; }
};

struct CareerFixture : EngineTest {
    static const SnowboardGameDatabase& Database() { return *SnowboardGameDatabase::Instance(); }
    static SnowboardPlayerProfile& Profile() { return *SnowboardPlayerProfile::Current(); }

    /// As a new run of the game would, on what the last one left on the disk.
    void Relaunch() {
        Restart();
        SnowboardConst::isGlobalInit = false;
        SnowboardConst::InitGlobal();
    }

    void WriteGoals(const std::string& path, std::initializer_list<const char*> names) {
        RegisterTypes<StoredGoal>();
        Json goals = Json::List();
        for (const char* name : names)
            goals.Append(Json::Map({{"name", name}, {"components", Json::Map({{"StoredGoal", Json::Map()}})}}));
        WriteContent(path + ".json", Json::Map({{"children", goals}}).Dump());
    }
};
