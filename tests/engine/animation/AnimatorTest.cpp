/*
 * Drives an Animator through a small leg skeleton and a controller written as JSON, and checks
 * blending, state transitions, triggers, the mirror layer, foot IK, rebinding and error messages.
 * The fixture stores both texts as content, builds a figure whose children are the skeleton's
 * joints, and adds a Puppeteer that receives clip events and sets the foot goal. Tests set
 * parameters, step the engine and read joint positions or the heaviest clip, since poses change
 * when a frame runs and not when a parameter is set.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Types.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The knees sit 0.1 in front of the line from thigh to foot, which shows the way they should bend.
// Thigh and shin are equally long, so a leg can fold up completely. The right foot is turned by
// 180 degrees, so mirroring cannot simply copy rotations from one side to the other.
constexpr std::string_view kLegs = R"({
  "joints": {
    "hips": {"at": [0, 2, 0]},
    "L_thigh": {"parent": "hips", "at": [-1, 2, 0]},
    "L_knee": {"parent": "L_thigh", "at": [-1, 1, 0.1]},
    "L_foot": {"parent": "L_knee", "at": [-1, 0, 0]},
    "R_thigh": {"parent": "hips", "at": [1, 2, 0]},
    "R_knee": {"parent": "R_thigh", "at": [1, 1, 0.1]},
    "R_foot": {"parent": "R_knee", "at": [1, 0, 0], "rotation": [0, 0, 180]}
  },
  "limbs": {"LeftFoot": "L_foot"}
})";

/// Each clip holds the hips at a place of its own, so their position shows the weights.
constexpr std::string_view kController = R"({
  "skeleton": "Legs",
  "clips": {
    "stand": {"length": 1, "loop": true, "tracks": {"hips": {"position": [[0, [0, 2, 0]]]}}},
    "left": {"length": 1, "tracks": {"hips": {"position": [[0, [-4, 2, 0]]]}}},
    "ahead": {"length": 1, "tracks": {"hips": {"position": [[0, [0, 2, 8]]]}}},
    "hop_start": {"length": 0.1}, "hop_end": {"length": 0.1},
    "kick": {"length": 0.5, "tracks": {"L_thigh": {"rotation": [[0, [-40, 20, -30]]]}}, "events": [[0.2, "Hear", "thud"]]}
  },
  "parameters": {"X": "float", "Z": "float", "Trick": "int", "Held": "bool", "Kick": "trigger"},
  "layers": [
    {
      "start": "move", "ikPass": true,
      "states": {"move": {"by": "Z", "blend": [[0, {"by": "X", "blend": [[-1, "left"], [0, "stand"]]}], [1, "ahead"]]}},
      "transitions": [
        {"from": "any", "to": "kick", "when": ["Kick", "!Held"], "fade": 0},
        {"each": {"hop": 3}, "transitions": [
          {"from": "move", "to": "{name}_start", "when": ["Trick == {value}"], "fade": 0.05},
          {"from": "{name}_start", "to": "{name}_end", "when": ["Trick != {value}"], "fade": 0.05}
        ]},
        {"from": ["kick", "hop_end"], "to": "move", "exitTime": 1}
      ]
    },
    {"mirror": true}
  ]
})";

// Stands in for a game script on the animated object. Hear is registered by name because the clip
// event of "kick" refers to it by text, and the IK callback comes from the layer with "ikPass".
class Puppeteer : public Component {
public:
    static void Describe(TypeBuilder<Puppeteer>& type) {
        type.Name("Test.Puppeteer").Base<Component>().Method("Hear", &Puppeteer::Hear);
    }
    void Hear(const std::string& text) { heard.push_back(text); }
    void OnAnimatorIK(int) override {
        GetComponent<Animator>()->SetIKPosition(IKGoal::LeftFoot, footGoal);
        GetComponent<Animator>()->SetIKPositionWeight(IKGoal::LeftFoot, footWeight);
    }

    std::vector<std::string> heard;
    Vector3 footGoal = kZero;
    float footWeight = 0.0f;
};

class AnimatorTest : public EngineTest {
protected:
    // Types and content come first, because creating the figure looks up "Walker" and "Legs" by
    // name. The joints are part of the figure's JSON, so the Animator is created together with the
    // model it moves.
    AnimatorTest() {
        RegisterAnimationTypes();
        WriteContent("Legs.json", kLegs);
        WriteContent("Walker.json", kController);
        Json figure = Json::Parse(R"({"components": {"Animator": {"controller": "Walker"}}})");
        figure["children"] = Resources::Require<Skeleton>("Legs")->DescribeObjects();
        m_figure = &Scenes::CreateFromJson(figure);
        m_animator = m_figure->GetComponent<Animator>();
        m_puppeteer = &m_figure->AddComponent<Puppeteer>();
    }

    Transform& Joint(std::string_view name) { return m_figure->FindDescendant(name)->GetTransform(); }
    // Layer 0 must be playing at least one clip, as the maximum of an empty range is undefined.
    std::string Heaviest() const {
        return std::ranges::max(m_animator->PlayingClips(0), {}, &PlayingClip::weight).clip->name;
    }

    SceneObject* m_figure;
    Animator* m_animator;
    Puppeteer* m_puppeteer;
};

TEST_F(AnimatorTest, BlendsAcrossTwoParametersAndHoldsBeyondTheEnds) {
    // At X -0.5 the inner blend lies halfway between "left" and "stand", at (-2, 2, 0); Z 0.25
    // then moves it a quarter of the way to "ahead", giving (-1.5, 2, 2). Values of 9 or -9 stop
    // at the outermost clip instead of extrapolating.
    const struct {
        float x, z;
        Vector3 hips;
    } cases[] = {{0, 0, {0, 2, 0}},
                 {-0.5f, 0, {-2, 2, 0}},
                 {-0.5f, 0.25f, {-1.5f, 2, 2}},
                 {-9, -9, {-4, 2, 0}},
                 {9, 9, {0, 2, 8}}};
    for (const auto& test : cases) {
        m_animator->SetFloat("X", test.x);
        m_animator->SetFloat("Z", test.z);
        Step();
        EXPECT_THAT(Joint("hips").Position(), IsNear(test.hips, 1e-4f));
    }
}

TEST_F(AnimatorTest, EveryStateOfAChainIsTheHeaviestOnceAtAnyFrameRate) {
    // A frame of 0.3 s is longer than both 0.1 s hop clips together, yet neither state may be
    // skipped. The template entry "hop": 3 supplies the transitions that Trick 3 sets off.
    for (const float frame : {0.004f, 0.3f}) {
        std::vector<std::string> seen;
        m_animator->SetInt("Trick", 3);
        for (float time = 0.0f; time < 1.5f; time += frame) {
            Step(1, frame);
            // Leaving "hop_start" requires Trick to differ from 3, so the value is reset after the
            // first frame has picked it up.
            m_animator->SetInt("Trick", 0);
            // Waits for the first clip other than "stand", then notes a name when it changes, so a
            // state that lasts many frames is listed once.
            if (seen.empty() ? Heaviest() != "stand" : Heaviest() != seen.back())
                seen.push_back(Heaviest());
        }
        EXPECT_THAT(seen, ElementsAre("hop_start", "hop_end", "stand")) << frame;
    }
}

TEST_F(AnimatorTest, ATriggerFiresOnceAndLapsesWhenUnused) {
    m_animator->SetTrigger("Kick");
    Step();
    EXPECT_EQ(Heaviest(), "kick");
    RunFor(2.0f);
    EXPECT_EQ(Heaviest(), "stand");
    // One "thud" shows that "kick" ran a single time and its event was not repeated.
    EXPECT_THAT(m_puppeteer->heard, ElementsAre("thud"));

    m_animator->SetBool("Held", true);
    m_animator->SetTrigger("Kick");
    RunFor(1.0f);
    // The trigger was set while Held blocked its transition. It must have lapsed by now, or
    // releasing Held would start a late kick.
    m_animator->SetBool("Held", false);
    Step();
    EXPECT_EQ(Heaviest(), "stand");
}

TEST_F(AnimatorTest, TheMirrorLayerSwapsLeftAndRight) {
    m_animator->SetTrigger("Kick");
    Step();
    const Vector3 flip{-1, 1, 1};
    // Taken while the mirror layer has no weight yet. "kick" has a single key, so its pose is the
    // same in the next frame and the two can be compared.
    const Vector3 foot = Joint("L_foot").Position();
    const Vector3 sole = Joint("L_foot").Up();

    m_animator->SetLayerWeight(1, 1.0f);
    Step();
    EXPECT_THAT(Joint("R_foot").Position(), IsNear(foot * flip, 1e-4f));
    // The right foot rests upside down compared with the left, hence the minus sign on the
    // mirrored direction.
    EXPECT_THAT(Joint("R_foot").Up(), IsNear(-sole * flip, 1e-4f));
    // The right leg is not moved by "kick", so the left foot receives its mirrored rest position.
    EXPECT_THAT(Joint("L_foot").Position(), IsNear(Vector3(-1, 0, 0), 1e-4f));
}

TEST_F(AnimatorTest, IKReachesItsGoalByItsWeightAndKeepsTheBones) {
    const float bone = Distance(Joint("L_thigh").Position(), Joint("L_knee").Position());
    // Half the weight lifts the foot from 0 halfway to 1. A goal at -9 is out of reach, so the leg
    // stretches straight to two bone lengths below the thigh at height 2. A goal on the thigh
    // itself folds the leg, and weight 0 leaves the rest pose.
    const struct {
        Vector3 goal;
        float weight;
        Vector3 foot;
    } cases[] = {{{-1.3f, 1, 0}, 1, {-1.3f, 1, 0}},
                 {{-1, 1, 0}, 0.5f, {-1, 0.5f, 0}},
                 {{-1, -9, 0}, 1, {-1, 2 - 2 * bone, 0}},
                 {{-1, 2, 0}, 1, {-1, 2, 0}},
                 {{5, 5, 5}, 0, {-1, 0, 0}}};
    for (const auto& test : cases) {
        m_puppeteer->footGoal = test.goal;
        m_puppeteer->footWeight = test.weight;
        Step();
        EXPECT_THAT(Joint("L_foot").Position(), IsNear(test.foot, 1e-3f));
        EXPECT_GT(Joint("L_knee").Position().z, -1e-3f) << "the knee bent backwards";
    }
}

TEST_F(AnimatorTest, ReactivationBindsANewModel) {
    m_figure->Find("hips")->DestroyNow();
    // A frame with the joints gone has to pass without harm before the new ones are added.
    Step();
    Scenes::CreateFromJson(Resources::Require<Skeleton>("Legs")->DescribeObjects().Items()[0], m_figure);
    // Switching the object off and on makes the Animator look up its joints again; the new hips
    // then follow "ahead".
    m_figure->SetActive(false);
    m_figure->SetActive(true);
    m_animator->SetFloat("Z", 1.0f);
    Step();
    EXPECT_THAT(Joint("hips").Position(), IsNear(Vector3(0, 2, 8), 1e-4f));
}

TEST_F(AnimatorTest, MistakesAreNamed) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"start": "nap"})", "no clip \"nap\""},
        {R"({"start": "sit", "transitions": [{"from": "any", "to": "sit", "when": ["Tired"]}]})", "\"Tired\""},
        {R"({"start": "sit", "transitions": [{"from": "any", "to": "sit", "fades": 1}]})", "\"fades\""},
        {R"({"mirror": true})", "skeleton"}};
    for (const auto& [layer, message] : cases) {
        // Doubled braces come out of fmt as single ones. The controller has one clip, "sit", and
        // no skeleton, which is why a mirror layer is an error.
        const Json json = Json::Parse(fmt::format(R"({{"clips": {{"sit": {{}}}}, "layers": [{}]}})", layer));
        EXPECT_THAT([&] { AnimatorController::FromJson(json); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(message)));
    }

    // An unknown parameter is reported at its first use and not again at the second.
    m_animator->SetFloat("Y", 1.0f);
    m_animator->SetFloat("Y", 2.0f);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"Y\"")));
}

} // namespace
