/*
 * Runs tweens as scheduler tasks: Play waits for a frame, adds its delta and hands the eased
 * fraction to a callback until the time is up. MoveLocal and ScaleLocal capture their starting
 * value when called and go through Replace, so one tween per label runs on an object.
 */
#include "engine/scene/Tween.h"

#include "engine/scene/World.h"

namespace {

// The parameters are taken by value because the coroutine keeps using them after the caller has
// returned.
Routine Play(Tween tween, std::function<void(float)> apply) {
    // The delay is negative time: with 0.1 and frames of 0.04, elapsed goes -0.06, -0.02, 0.02,
    // and only the third frame applies.
    float elapsed = -tween.delay;
    do {
        co_await Wait::NextFrame();
        elapsed += tween.unscaled ? Time::UnscaledDelta() : Time::Delta();
        // A tween of zero seconds goes straight to 1 here, so nothing is divided by zero.
        if (elapsed >= 0.0f)
            apply(elapsed < tween.seconds ? Eased(tween.ease, elapsed / tween.seconds) : 1.0f);
    } while (elapsed < tween.seconds);
    // A tween stopped while it waits is not resumed and never gets here.
    if (tween.onComplete)
        tween.onComplete();
}

TaskId Replace(const Tween& tween, SceneObject& object, std::string_view label, std::function<void(float)> apply) {
    Scheduler& tasks = World::Get().Tasks();
    // Must precede Start, or the new tween would match the label and be stopped too.
    tasks.Stop(object, Scheduler::Kind::Tween, label);
    return tasks.Start(object, Scheduler::Kind::Tween, Play(tween, std::move(apply)), label);
}

} // namespace

float Eased(Ease ease, float t) {
    const float left = 1.0f - t;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::SineInOut: return 0.5f - 0.5f * std::cos(kPi * t);
    case Ease::QuadIn: return t * t;
    case Ease::QuadOut: return 1.0f - left * left;
    case Ease::CubicOut: return 1.0f - left * left * left;
    // Halfway, this is 1 - 0.25 * (1.35 - 1.7) = 1.0875, already past the target.
    case Ease::BackOut: return 1.0f - left * left * (2.7f * left - 1.7f);
    case Ease::Spring: return 1.0f - left * std::exp(-4.0f * t) * std::cos(2.5f * kPi * t);
    }
    return t;
}

TaskId Tween::Start(const Object& owner, std::function<void(float)> apply) const {
    return World::Get().Tasks().Start(owner, Scheduler::Kind::Tween, Play(*this, std::move(apply)));
}

TaskId Tween::MoveLocal(SceneObject& object, Vector3 to) const {
    Transform& transform = object.GetTransform();
    return Replace(*this, object, "move", [&transform, from = transform.LocalPosition(), to](float t) {
        transform.SetLocalPosition(glm::mix(from, to, t));
    });
}

TaskId Tween::ScaleLocal(SceneObject& object, Vector3 to) const {
    Transform& transform = object.GetTransform();
    return Replace(*this, object, "scale", [&transform, from = transform.LocalScale(), to](float t) {
        transform.SetLocalScale(glm::mix(from, to, t));
    });
}

void Tween::StopAll(const Object& owner) {
    // Without a label this also takes the tweens made by Tween::Start.
    World::Get().Tasks().Stop(owner, Scheduler::Kind::Tween);
}
