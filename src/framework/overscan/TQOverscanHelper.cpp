/*
 * Brings objects inside the margin area that TQCameraDrawOverscan defines, by moving or scaling
 * them in small steps and measuring again after each. Single objects go through one stepping loop
 * that treats x and y in turn. A group is either moved along with the members that stick out, or
 * shrunk to one common scale and then recentred. Step limits end the loops for objects that cannot
 * be made to fit.
 */
#include "framework/overscan/TQOverscanHelper.h"

#include "engine/render/Camera.h"
#include "framework/overscan/TQCameraDrawOverscan.h"

namespace TQ_GameplayFramework::Support {
namespace {

constexpr float kStep = 0.1f; ///< world units when moving, a share of the full size when scaling
constexpr float kGroupScaleStep = 0.01f;
constexpr float kSmallestGroupScale = 0.1f;

bool IsOutside(const Camera& camera, const SceneObject& object, eOverscanAxis axes) {
    return TQCameraDrawOverscan::IsOutOfBounds(camera, DrawnBounds(object), axes);
}

/// For x and then y, repeats `step` with that axis's unit vector while the object sticks out on it.
template <class Step>
void StepUntilInside(const Camera& camera, SceneObject* object, eOverscanAxis axes, std::string_view verb, Step step) {
    for (const eOverscanAxis axis : {eOverscanAxis::X, eOverscanAxis::Y}) {
        // The count starts anew for each axis. The bounds are measured again before every step, so
        // stepping ends as soon as the object is inside.
        for (int steps = 1; object && HasAxis(axes, axis) && IsOutside(camera, *object, axis); ++steps) {
            step(object->GetTransform(), AxisMask(axis));
            // Tested after the step, so the error comes with step 51. The break leaves this axis
            // only; after a failure on x, y still gets its turn.
            if (steps > TQOverscanHelper::c_failsafeCount) {
                Log::Error("FAILSAFE: Cannot {} renderer inside overscan!", verb);
                break;
            }
        }
    }
}

void Translate(Transform& transform, Vector3 alongOwnAxes) {
    // The direction is turned by the object's own rotation, so for a rotated object x means its
    // own x.
    transform.SetPosition(transform.Position() + transform.DirectionToWorld(alongOwnAxes));
}

TQOverscanHelper::Objects FindRenderers(const TQOverscanHelper::Names& names) {
    TQOverscanHelper::Objects renderers;
    for (const std::string& name : names) {
        SceneObject* object = Scenes::Find(name);
        // Names that find nothing, or an object with nothing drawn, are dropped here, so the group
        // methods get objects whose bounds mean something.
        if (object && !DrawnBounds(*object).IsEmpty())
            renderers.push_back(object);
    }
    return renderers;
}

void SetFlatScale(SceneObject& object, float scale) {
    object.GetTransform().SetLocalScale({scale, scale, 1.0f});
}

/// Lowers `scale` until the object fits at it. False when that takes too many steps.
bool ShrinkToFit(const Camera& camera, SceneObject& object, float& scale) {
    // Applied before the first test, because `scale` may already have been lowered for another
    // object and this one has to be measured at that size.
    SetFlatScale(object, scale);
    // Also ends with success at the smallest scale, whether or not the object fits there.
    for (int steps = 1; scale > kSmallestGroupScale && IsOutside(camera, object, eOverscanAxis::XY); ++steps) {
        scale -= kGroupScaleStep;
        SetFlatScale(object, scale);
        // The limit holds for each call: 50 steps of 0.01 take a scale of 1 down to about 0.5. The
        // lowered value stays in `scale` for the caller.
        if (steps >= TQOverscanHelper::c_failsafeCount)
            return false;
    }
    return true;
}

} // namespace

void TQOverscanHelper::MoveRendererInsideOverscan(const Camera& camera, SceneObject* renderer, eOverscanAxis axes) {
    StepUntilInside(camera, renderer, axes, "move", [&](Transform& transform, Vector3 axis) {
        // The dot product with a unit vector picks one viewport coordinate, where 0.5 is the
        // middle: a centre at x = 0.2 moves by +0.1, one at 0.8 by -0.1. The side is judged again
        // at each step, so an object too large to fit swings around the middle until the step
        // limit.
        const bool isBeforeMiddle = Dot(camera.WorldToViewportPoint(DrawnBounds(*renderer).Center()), axis) < 0.5f;
        Translate(transform, axis * (isBeforeMiddle ? kStep : -kStep));
    });
}

void TQOverscanHelper::MoveRendererGroupInsideOverscan(const Camera& camera, const Objects& totalGroup,
                                                       const Objects& overscanGroup, eOverscanAxis axes) {
    for (SceneObject* leader : overscanGroup) {
        if (!leader)
            continue;
        const Vector3 before = DrawnBounds(*leader).Center();
        MoveRendererInsideOverscan(camera, leader, axes);
        // Taken from the drawn bounds before and after, so it is the distance really covered,
        // however many steps that took. A leader that was already inside gives a zero shift.
        const Vector3 shift = (DrawnBounds(*leader).Center() - before) * AxisMask(axes);
        for (SceneObject* follower : totalGroup) {
            // The leader may be in both groups and has already moved; shifting it again would
            // double its move.
            if (follower && follower != leader)
                Translate(follower->GetTransform(), shift);
        }
    }
}

void TQOverscanHelper::MoveRendererGroupInsideOverscan(const Camera& camera, const Names& totalGroup,
                                                       const Names& overscanGroup, eOverscanAxis axes) {
    MoveRendererGroupInsideOverscan(camera, FindRenderers(totalGroup), FindRenderers(overscanGroup), axes);
}

void TQOverscanHelper::ScaleRendererInsideOverscan(const Camera& camera, SceneObject* renderer, eOverscanAxis) {
    ScaleRendererOnAxes(camera, renderer, eOverscanAxis::XY);
}

void TQOverscanHelper::ScaleRendererOnAxes(const Camera& camera, SceneObject* renderer, eOverscanAxis axes) {
    StepUntilInside(camera, renderer, axes, "scale", [](Transform& transform, Vector3 axis) {
        const Vector3 scale = transform.LocalScale();
        // Zero on the axis being shrunk and unchanged on the others, so it serves as the target to
        // shrink towards.
        const Vector3 flattened = scale * (kOne - axis);
        // A scale of (1, 1, 1) becomes (0.9, 1, 1) on x. MoveTowards stops at its target, so the
        // scale cannot pass zero and mirror the object.
        transform.SetLocalScale(MoveTowards(scale, flattened, kStep));
    });
}

void TQOverscanHelper::ResizeCameraForOverscan(Camera* camera) {
    if (camera)
        camera->orthographicSize = c_UICameraSizeOverscan;
}

void TQOverscanHelper::ShrinkTogether(const Camera& camera, const std::vector<TQOverscanContainer>& containers,
                                      eOverscanAxis axes) {
    float scale = 1.0f;
    // Visits the objects until a whole pass leaves the scale alone. If the first fits at 0.8 and
    // the second needs 0.7, the index returns to 0, the first is set to 0.7, and both then pass.
    // The scale only ever falls, so the restarts come to an end.
    for (std::size_t index = 0; index < containers.size();) {
        const float scaleBefore = scale;
        if (!ShrinkToFit(camera, containers[index].renderer(), scale)) {
            Log::Error("Cannot compute best scale for overscan!");
            return;
        }
        // Those already visited have to take the new scale too.
        index = scale < scaleBefore ? 0 : index + 1;
    }
    // Left until the scale is final, since each change of scale shifts the drawn middle of an
    // object whose pivot is off centre.
    for (const TQOverscanContainer& container : containers)
        container.Recenter(axes);
}

} // namespace TQ_GameplayFramework::Support
