#pragma once

#include "presentation/rider/SnowboardIK.h"

namespace TQ_SnowboardGame {

class SnowboardPhysicsComponent;

/// Plants both feet, and with them the board, on the snow or the rail, however the body above is sprung.
class SnowboardFeetIK : public SnowboardIK {
public:
    static void Describe(TypeBuilder<SnowboardFeetIK>& type);

    static Vector3 GetClosestPointOnLineSegment(Vector3 linePointA, Vector3 linePointB, Vector3 point);

    /// The goals place the ankles, so with these the feet themselves land on their marks.
    void Initialize(SceneObject* leftFoot, SceneObject* rightFoot, SceneObject* leftAnkle, SceneObject* rightAnkle);

protected:
    void OnIKPass(Animator& animator, int layer) override;

private:
    struct Footing {
        Vector3 point;
        Vector3 normal;
    };

    Footing FindContact() const;
    /// Where the middle of the feet belongs now, in the board's frame.
    Footing FindLocalTarget() const;
    void SmoothTowards(const Footing& target);
    void PlaceFeet(Animator& animator) const;

    Handle<SnowboardPhysicsComponent> m_physicsComponent; ///< its transform is the board's frame
    float m_legSpacing = 0.5f;                            ///< m

    Vector3 m_smoothedLocalSpaceIK = kZero; ///< zero until the first pass
    Vector3 m_smoothedLocalSpaceNormal = kUp;
    Handle<SceneObject> m_leftFoot;
    Handle<SceneObject> m_rightFoot;
    Handle<SceneObject> m_leftAnkle;
    Handle<SceneObject> m_rightAnkle;
};

} // namespace TQ_SnowboardGame
