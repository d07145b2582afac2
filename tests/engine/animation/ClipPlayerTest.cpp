/*
 * Plays short keyed clips on a scene object with ClipPlayer and checks where the transforms end up
 * after a known number of frames.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/Types.h"
#include "support/EngineTest.h"

namespace {

class ClipPlayerTest : public EngineTest {
protected:
    ClipPlayerTest() {
        RegisterAnimationTypes();
        // "rise" keys the object itself, while "pulse" reaches the child "Lamp" through a track.
        m_object = &Make(R"({
          "scale": 3,
          "components": {"ClipPlayer": {"clips": {
            "rise": {"position": [[0, [0, 1, 0]], [2, [0, 5, 0]]]},
            "pulse": {"loop": true, "tracks": {"Lamp": {"scale": [[0, 1], [1, 2]]}}}
          }}},
          "children": [{"name": "Lamp"}]
        })");
        m_player = m_object->GetComponent<ClipPlayer>();
    }

    SceneObject* m_object;
    ClipPlayer* m_player;
};

TEST_F(ClipPlayerTest, TheDefaultClipPlaysToItsEndAndMovesOnlyWhatItKeys) {
    const Transform& transform = m_object->GetTransform();
    ASSERT_TRUE(m_player->Play());
    // Play applies the first key at once, before a frame has run.
    EXPECT_THAT(transform.Position(), IsNear(Vector3(0, 1, 0), 1e-4f));
    Step(4, 0.25f);
    EXPECT_THAT(transform.Position(), IsNear(Vector3(0, 3, 0), 1e-4f));
    EXPECT_TRUE(m_player->IsPlaying());

    // Nine frames of 0.25 s make 2.25 s, past the last key at 2 s, so the clip stops and holds y =
    // 5. The scale of 3 is not keyed and stays.
    Step(5, 0.25f);
    EXPECT_FALSE(m_player->IsPlaying());
    EXPECT_THAT(transform.Position(), IsNear(Vector3(0, 5, 0), 1e-4f));
    EXPECT_EQ(transform.LocalScale(), Vector3(3));
    EXPECT_FALSE(m_player->Play("fall"));
}

TEST_F(ClipPlayerTest, ALoopWrapsAndHoldsStillWhileTheGameIsPaused) {
    ASSERT_TRUE(m_player->Play("pulse"));
    Step(9, 0.25f);
    Time::SetScale(0.0f);
    Step(2, 0.25f);
    EXPECT_TRUE(m_player->IsPlaying());
    // 2.25 s into a 1 s loop is 0.25 s into its third round, hence a scale of 1.25. The two frames
    // at time scale 0 add nothing.
    EXPECT_THAT(m_object->Find("Lamp")->GetTransform().LocalScale(), IsNear(Vector3(1.25f), 1e-4f));
}

} // namespace
