/*
 * Reads moves from JSON and samples them into animation clips. ReadMove brings the three ways to
 * write a clip down to a list of timed stances, and Bake has StanceSolver turn the stance at each
 * sampled time into joint poses. A move with a single key is a held stance; Bake relies on all
 * others having at least two keys with rising times from 0.
 */
#include "builders/rider/RiderClips.h"

#include "builders/rider/StanceSolver.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Resources.h"
#include "engine/core/Text.h"

namespace {

constexpr float kKeysPerSecond = 24.0f;
constexpr float kHeldLength = 1.6f; ///< seconds; as long as the swaying loops that held stances are blended with

struct Move {
    std::vector<StanceKey> keys;
    bool loop = false;
    bool onSnow = false;
};

/// Adds up a list such as "ride tuck*0.5".
Stance MixStances(const Json& moves, const std::string& recipe) {
    Stance mixed;
    for (const std::string& term : Split(recipe, ' ')) {
        const std::vector<std::string> factors = Split(term, '*');
        // "ride" counts once and "tuck*0.5" half; a weight that is not a number is an error.
        const std::optional<float> weight = factors.size() == 1 ? 1.0f : ParseFloat(factors[1]);
        if (!weight)
            throw ContentError("\"" + term + "\" is not a stance and its weight");
        mixed.Add(Stance::FromJson(moves.At("stances").At(factors[0])), *weight);
    }
    return mixed;
}

Move ReadKeyedMove(const Json& moves, const Json& json) {
    Move move{.keys = {}, .loop = json["loop"] == Json(true), .onSnow = json["onSnow"] == Json(true)};
    for (const Json& key : json.At("keys").Items()) {
        if (key.Items().size() != 2)
            throw ContentError("a key is [time, stances]");
        move.keys.push_back({key.Items()[0].AsFloat(), MixStances(moves, key.Items()[1].AsString())});
    }
    // Finds neighbours whose times are equal or fall. Refusing both also ensures a length above
    // zero, so Bake has at least one step to divide by.
    const auto disorder = std::ranges::adjacent_find(move.keys, std::greater_equal(), &StanceKey::time);
    if (move.keys.size() < 2 || move.keys.front().time != 0.0f || disorder != move.keys.end())
        throw ContentError("a clip needs two keys or more, in order of time from 0");
    return move;
}

Move ReadMove(const Json& moves, const Json& json) {
    if (json.IsString())
        return {.keys = {{0.0f, MixStances(moves, json.AsString())}}, .loop = true};
    if (!json.Find("like"))
        return ReadKeyedMove(moves, json);

    // The clip named by "like" must have keys of its own, as it is not resolved through ReadMove.
    // Its loop and onSnow carry over; those beside "like" are not read.
    Move move = ReadKeyedMove(moves, moves.At("clips").At(json["like"].AsString()));
    const Stance added = MixStances(moves, json.At("add").AsString());
    for (StanceKey& key : move.keys)
        key.stance.Add(added, 1.0f);
    return move;
}

AnimationClip Bake(const Move& move, const Skeleton& skeleton) {
    const bool held = move.keys.size() == 1;
    AnimationClip clip;
    clip.length = held ? kHeldLength : move.keys.back().time;
    clip.loop = move.loop;
    // One track per joint in the skeleton's order, because the poses below are matched to tracks
    // by index.
    for (const Skeleton::Joint& joint : skeleton.Joints())
        clip.tracks.emplace_back().target = joint.name;

    StanceSolver solver(skeleton);
    const int hips = skeleton.IndexOf("root");
    // Rounded up, so that samples are never further apart than 1/24 s and the last lands on the
    // end: 0.4 s gives 10 steps, or 11 samples 0.04 s apart.
    const int steps = held ? 0 : CeilToInt(clip.length * kKeysPerSecond);
    for (int step = 0; step <= steps; ++step) {
        const float time = held ? 0.0f : clip.length * static_cast<float>(step) / static_cast<float>(steps);
        const std::vector<JointPose> poses = solver.Solve(SampleStance(move.keys, time), move.onSnow);
        for (std::size_t joint = 0; joint < poses.size(); ++joint)
            clip.tracks[joint].rotations.push_back({time, poses[joint].rotation});
        // Only the root moves; the other joints get rotations alone.
        clip.tracks[hips].positions.push_back({time, poses[hips].position});
    }
    return clip;
}

} // namespace

std::shared_ptr<ClipSet> BuildRiderClips() {
    const auto skeleton = Resources::Require<Skeleton>("Riders/Skeleton");
    const Json moves = Resources::ReadJson("Riders/Moves");
    auto set = std::make_shared<ClipSet>();
    for (const Json::Member& entry : moves.At("clips").Entries()) {
        set->clips.push_back(AtPlace(entry.first, [&] { return Bake(ReadMove(moves, entry.second), *skeleton); }));
        set->clips.back().name = entry.first;
    }
    return set;
}
