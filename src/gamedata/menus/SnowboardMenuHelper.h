#pragma once

#include "common/TQSingleton.h"
#include "gamedata/constants/SceneNames.h"
#include "gamedata/menus/ScreenRecords.h"

namespace TQ_SnowboardGame {

/// Carries what one screen must know of another across scene loads. Nothing resets it.
class SnowboardMenuHelper : public TQPlugin::TQPattern::TQSingleton<SnowboardMenuHelper> {
public:
    static void Describe(TypeBuilder<SnowboardMenuHelper>& type) { type.Name("SnowboardMenuHelper").Base<Component>(); }

    /// How long the last replay ran; 0 while it still does.
    float TotalRecordingTime() const { return std::max(RecordingStopTime - RecordingStartTime, 0.0f); }

    std::string KEY_PREV_SCENE = SnowboardConst::MAIN_MENU;
    std::string KEY_CURRENT_SCENE = SnowboardConst::MAIN_MENU; ///< what the transit scene loads next
    float RecordingStartTime = 0.0f;                           ///< game time
    float RecordingStopTime = 0.0f;

    CharacterRoomHandlerHelper characterRoomHandlerHelper;
    TrackSelectionHandlerHelper trackSelectionHandlerHelper;
    SessionResultHandlerHelper sessionResultHandlerHelper;
    LeaderBoardHandlerHelper leaderBoardHandlerHelper;
    ExtrasMenuHandlerHelper extrasMenuHandlerHelper;
    MultiplayerUIHandlerHelper multiplayerUIHandlerHelper;
    CongratsHandlerHelper congratsHandlerHelper;
};

} // namespace TQ_SnowboardGame
