/*
 * Loads a rider's sound clips from the game's audio resources and picks male or female bail sounds
 * by the name of the model under the pawn. A clip that cannot be found leaves a warning in the log
 * and a null entry, and the rest still load.
 */
#include "presentation/sound/RiderClips.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/SceneObject.h"

namespace TQ_SnowboardGame {

namespace {

// Looked for anywhere within the model's name, so a new male model needs an entry here unless its
// name already contains one of these.
constexpr std::string_view kMaleRiders[] = {"brad", "darryl", "paul", "lucas", "tyler", "enrique", "fred", "vevudira"};

// The path is relative to the sounds folder and has no extension: "snowboard_inair" is loaded as
// "Audio/GameSounds/snowboard_inair".
RiderClips::Clip LoadAudioResource(std::string_view path) {
    RiderClips::Clip clip = Resources::Load<AudioClip>(fmt::format("Audio/GameSounds/{}", path));
    if (!clip)
        Log::Warning("Cannot find audio resource {}.", path);
    return clip;
}

// Only the container's first child is examined. A pawn without the container, or with an empty
// one, counts as male.
bool HasMaleVoice(const SceneObject& pawn) {
    const SceneObject* container = pawn.Find("CharacterMeshContainer");
    if (!container || container->Children().empty())
        return true;
    const std::string& model = container->Children().front()->Name();
    return std::ranges::any_of(kMaleRiders, [&](std::string_view rider) { return Contains(model, rider); });
}

} // namespace

// The pawn should be dressed before this call, because the voice is chosen once and a later change
// of model does not alter the clips.
RiderClips RiderClips::Load(const SceneObject& pawn) {
    const bool male = HasMaleVoice(pawn);
    // Designated initialisers must keep the order in which the fields are declared, so reordering
    // the struct means reordering this list.
    return {
        .SnowboardOnLoop = LoadAudioResource("snowboard_onloop"),
        .SnowboardOnSwitch = LoadAudioResource("snowboard_onswitch"),
        .SnowboardBrake = LoadAudioResource("snowboard_break"),
        .SnowboardInAir = LoadAudioResource("snowboard_inair"),
        .SnowboardInAirRotate = LoadAudioResource("inair_rotate"),
        .SnowboardOnJump = LoadAudioResource("snowboard_onjump"),
        .SnowboardLandSoft = LoadAudioResource("snowboard_landhard"),
        .SnowboardLandHard = LoadAudioResource("snowboard_landhard"),
        .SnowboardBeginSlide = LoadAudioResource("snowboard_beginslide"),
        .SnowboardSlide = LoadAudioResource("snowboard_slide"),
        .SnowboardEndSlide = LoadAudioResource("snowboard_endslide"),
        .SnowboardCollisionTree = LoadAudioResource("collision_tree"),
        .SnowboardCollisionObject = LoadAudioResource("collision_object"),
        .SnowboardJacketJumpHold = LoadAudioResource("snowboard_ollie_hold"),
        .SnowboardJacketJumpRelease = LoadAudioResource("snowboard_jump_fabric"),
        .SnowboardJacketJumpTurn = LoadAudioResource("snowboard_ollie_hold_twist"),
        .SnowboardOnGrab = LoadAudioResource("snowboard_grab"),
        .SnowboardBailHard = LoadAudioResource(male ? "snowboard_hardbailmale" : "snowboard_hardbailfemale"),
        .SnowboardBailSoft = LoadAudioResource(male ? "snowboard_softbailmale" : "snowboard_softbailfemale"),
    };
}

} // namespace TQ_SnowboardGame
