/*
 * Notices riders who cross the finish and passes them to the active game, or in the tutorial
 * reports a failed task instead. The crowd's sound is muted on creation, and the tick gives it the
 * profile's volume once the game state unlocks the start. The first trigger to be activated is
 * held in a handle shared by the whole file.
 */
#include "scoring/session/SnowboardFinishTrigger.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "framework/session/TQGameState.h"
#include "gamedata/SnowboardConst.h"
#include "riding/SnowboardPawn.h"
#include "scoring/interface/SessionScreens.h"
#include "scoring/session/SnowboardGame.h"

namespace TQ_SnowboardGame {

namespace {

Handle<SnowboardFinishTrigger> instance;

} // namespace

void SnowboardFinishTrigger::Describe(TypeBuilder<SnowboardFinishTrigger>& type) {
    type.Name("TQ_SnowboardGame.SnowboardFinishTrigger").Base<TQFrameworkBehaviour>();
    // Both handlers are reached through these event names, so the sound would run on through a
    // pause without them.
    type.Method(TQFrameworkConst::EVENT_GAMEPAUSE, &SnowboardFinishTrigger::OnGamePause);
    type.Method(TQFrameworkConst::EVENT_GAMERESUME, &SnowboardFinishTrigger::OnGameResume);
}

SnowboardFinishTrigger* SnowboardFinishTrigger::GetInstance() {
    if (!instance)
        Log::Warning("instance is null! Try using TQ_intro");
    return instance;
}

void SnowboardFinishTrigger::OnCreate() {
    m_endAudioSource = GetComponent<AudioSource>();
    if (m_endAudioSource)
        m_endAudioSource->SetVolume(0.0f);
}

void SnowboardFinishTrigger::OnActivate() {
    TQFrameworkBehaviour::OnActivate();
    GetObject().SetLayer(Layers::Index("Ignore Raycast"));
    if (Collider* collider = GetComponent<Collider>())
        collider->SetTrigger(true);
    else
        Log::Error("Error: No collider on finish trigger!");
    if (!instance)
        instance = this;
}

void SnowboardFinishTrigger::Tick() {
    TickTimers();
    const SnowboardGame* game = SnowboardGame::Active();
    const TQGameState* state = game ? game->GameState() : nullptr;
    const SnowboardPlayerProfile* profile = SnowboardPlayerProfile::Current();
    // The volume is set again on each tick, so a changed sfxLevel is heard during the ride. The
    // level is used as an index and must lie within the table.
    if (m_endAudioSource && profile && state && state->GameStartUnlock)
        m_endAudioSource->SetVolume(SnowboardConst::SOUNDFX_FACTOR[profile->sfxLevel]);
}

void SnowboardFinishTrigger::OnVolumeEnter(Collider& other) {
    // The collider that enters may belong to a part of the rider, so the pawn is sought among its
    // parents too. Anything without one is ignored.
    const auto* pawn = other.GetObject().GetComponentInParent<SnowboardPawn>();
    SnowboardGame* game = SnowboardGame::Active();
    if (!pawn || !game)
        return;
    if (game->IsTutorial())
        SessionScreens::Installed().FailTutorialTask();
    else
        game->PawnReachedFinish(*pawn);
}

void SnowboardFinishTrigger::OnGamePause() {
    if (m_endAudioSource)
        m_endAudioSource->Stop();
}

void SnowboardFinishTrigger::OnGameResume() {
    // A resume before the start is unlocked may play the source as well, since its volume is still
    // 0.
    if (m_endAudioSource)
        m_endAudioSource->Play();
}

} // namespace TQ_SnowboardGame
