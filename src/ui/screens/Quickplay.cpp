/*
 * Prepares a quick-play run from the event stored in the player's profile. SetUpRun lets
 * ChooseTrack keep the stored track or move on, stores the track's id, draws the gear and creates
 * objective records if the list is empty. An empty quickplayProgress is thus the signal between
 * these steps that new objectives are due.
 */
#include "ui/screens/Quickplay.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"

namespace TQ_SnowboardGame::UI::Quickplay {

namespace {

using Progress = SnowboardQuickplayObjectiveProgress;
using Region = SnowboardLevelDefinition::eLevelRegion;

const SnowboardGameDatabase& Database() {
    return *SnowboardGameDatabase::Instance();
}

const SnowboardLevelDefinition& FirstTrackOf(Region region) {
    const auto tracks = Database().GetQuickPlayLevelsForRegion(region);
    if (tracks.empty())
        throw ContentError("there is no quick-play track in the region " + EnumToString(region));
    return *tracks.front();
}

// Goes to the next track of the region, then to the first track of the next region, and from the
// last region back to the first. With tracks A, B and C, B has a distance of 2 to the end and
// leads to C; C has 1 and leaves the region. A track or region that is not found has 0 and is
// treated like the last one.
const SnowboardLevelDefinition& TrackAfter(const SnowboardLevelDefinition& track) {
    const auto tracks = Database().GetQuickPlayLevelsForRegion(track.region);
    // Compares addresses, so the track must be the database's own object, not a copy.
    if (const auto place = std::ranges::find(tracks, &track); tracks.end() - place > 1)
        return **(place + 1);

    const std::vector<Region> regions = Database().GameDesignDefinition.GetAvailableRegions();
    const auto region = std::ranges::find(regions, track.region);
    return FirstTrackOf(regions.end() - region > 1 ? *(region + 1) : regions.at(0));
}

bool IsKnown(const Progress& record) {
    if (!Database().GetObjectiveDefinitionByAchievementId(record.AchievementID)) {
        Log::Error("Cannot find achievement id:{}", record.AchievementID);
        return false;
    }
    if (!Database().GetObjectiveDefinition(record.ID)) {
        Log::Error("Cannot find objective id:{}", record.ID);
        return false;
    }
    return true;
}

const SnowboardLevelDefinition& ChooseTrack(SnowboardPlayerProfile& profile) {
    std::vector<Progress>& progress = profile.quickplayProgress;
    const SnowboardLevelDefinition* saved = Database().GetLevelDefinition(profile.quickplayTrackID);
    // Records that no longer fit the database are dropped and the track starts afresh, without
    // counting as completed. This must come before IsEventComplete, which is true for an empty
    // list and would move a new profile on.
    if (!saved || !std::ranges::all_of(progress, IsKnown) ||
        std::ssize(progress) != Database().GameDesignDefinition.QuickplayObjectivesCount) {
        progress.clear();
        return saved ? *saved : FirstTrackOf(Region::canada);
    }
    if (!IsEventComplete(profile))
        return *saved;

    // Found before the profile is changed, because TrackAfter can throw.
    const SnowboardLevelDefinition& next = TrackAfter(*saved);
    ++profile.quickplayEventsCompleted;
    std::ranges::move(progress, std::back_inserter(profile.quickplayCompleted));
    progress.clear();
    return next;
}

// Runs for each SetUpRun, so an event that is kept still gets new gear. The outfit is stored as an
// index into the drawn rider's own list and means nothing without that rider.
void DrawGear(SnowboardPlayerProfile& profile, const SnowboardLevelDefinition& track) {
    const auto riders = Database().GetCharacterDefinitionsForLevel(track);
    if (riders.empty())
        throw ContentError("no rider is available for the track " + track.id);
    const SnowboardCharacterDefinition& rider = *riders[Random::Shared().Range(0, static_cast<int>(riders.size()))];
    profile.characterIDQP = rider.id;
    profile.characterOutfitQP = Random::Shared().Range(0, static_cast<int>(rider.outfits.size()));
    profile.boardIDQP = Database().GetRandomBoardDefinition()->id;
}

} // namespace

bool IsEventComplete(const SnowboardPlayerProfile& profile) {
    return std::ranges::all_of(profile.quickplayProgress, &Progress::IsComplete);
}

// Only marks the records; the track and the counters stay as they are until the next SetUpRun.
void SkipEvent(SnowboardPlayerProfile& profile) {
    for (Progress& record : profile.quickplayProgress)
        record.CompletionType = Progress::eCompletionType::skipped;
}

const SnowboardLevelDefinition& SetUpRun(SnowboardPlayerProfile& profile) {
    const SnowboardLevelDefinition& track = ChooseTrack(profile);
    profile.quickplayTrackID = track.id;
    DrawGear(profile, track);
    if (profile.quickplayProgress.empty()) {
        for (const auto* objective : track.GetQuickplaySnowboardObjectiveDefinitions(profile.quickplayCompleted))
            profile.quickplayProgress.push_back(SnowboardQuickplayObjectiveHelper::CreateNewProgress(*objective));
    }
    return track;
}

} // namespace TQ_SnowboardGame::UI::Quickplay
