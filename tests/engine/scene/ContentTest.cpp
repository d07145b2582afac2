/*
 * Checks how JSON content turns into scene objects: cloning and extending templates, replacing the
 * running scene, building children in code and reporting content that is broken. The fixture
 * writes two small templates first, and a test adds the files it needs before it goes through
 * Scenes. Results are read from the shared Probe journal, from references between the finished
 * objects and from the logged errors, so a file has to be written before the call that loads it.
 */
#include "engine/scene/ObjectBuilders.h"
#include "engine/scene/Probe.h"

namespace {

class SceneContent : public SceneTest {
protected:
    // Gate's root refers to its grandchild by the bare name "Tip", while Tip refers to its parent
    // with ".." and to a different template with "@" and a path. The clone test needs all three
    // kinds.
    SceneContent() {
        WriteContent("Test/Flag.json", "{}");
        WriteContent("Test/Gate.json", R"({"tag": "gate", "components": {"Probe": {"number": 1, "partner": "Tip"}},
            "children": [{"name": "Pole", "children": [{"name": "Tip", "components": {"Probe": {"objects": ["..", "@Test/Flag"]}}}]},
                         {"name": "Rope"}]})");
    }
};

TEST_F(SceneContent, ACloneIsDeepAndItsReferencesLeadInsideIt) {
    const SceneObject* gate = Scenes::Template("Test/Gate");
    ASSERT_TRUE(gate);
    // A frame passes before the check, so a template that wrongly ticked or began would show up
    // too.
    Step();
    EXPECT_THAT(Probe::journal, IsEmpty()) << "a template is inert";
    EXPECT_EQ(Scenes::Find("Gate"), nullptr);

    SceneObject& clone = gate->Clone();
    // The callbacks run inside Clone, with no Step between. The parent comes before the child, and
    // an object gets OnActivate straight after its own OnCreate.
    EXPECT_THAT(Probe::journal,
                ElementsAre("Gate(Clone).OnCreate", "Gate(Clone).OnActivate", "Tip.OnCreate", "Tip.OnActivate"));
    const Probe* tip = clone.Find("Pole/Tip")->GetComponent<Probe>();
    EXPECT_EQ(clone.GetComponent<Probe>()->partner, tip);
    EXPECT_EQ(tip->objects[0], clone.Find("Pole"));
    // A reference out of the tree is not redirected: it still leads to the shared Test/Flag
    // template.
    EXPECT_EQ(tip->objects[1], Scenes::Template("Test/Flag"));
}

TEST_F(SceneContent, ATemplateExtendsAnotherThroughAnAlias) {
    WriteContent("Test/Other.json", R"({"alias": "Test/Gate"})");
    // Children are matched with inherited ones by name or path: "Pole/Tip" changes a grandchild
    // and "Rope" is taken out. The two "Flag" entries match nothing inherited and both are added,
    // which makes Pole + Flag + Flag = 3 children.
    WriteContent("Test/Finish.json", R"({"extends": "Test/Other", "layer": "UI", "components": {"Probe": {"number": 2}},
        "children": [{"name": "Pole/Tip", "scale": 3}, {"name": "Rope", "remove": true}, {"name": "Flag"}, {"name": "Flag"}]})");
    SceneObject& finish = Scenes::Spawn("Test/Finish");

    EXPECT_EQ(finish.Name(), "Finish(Clone)");
    EXPECT_EQ(finish.Tag(), "gate");
    EXPECT_EQ(finish.GetComponent<Probe>()->number, 2);
    // Finish does not mention partner, so it comes from Gate although number is overridden in the
    // same component. The single number 3 fills all three axes of the scale.
    EXPECT_EQ(finish.GetComponent<Probe>()->partner->GetTransform().LocalScale(), Vector3(3));
    EXPECT_EQ(finish.Find("Pole/Tip")->Layer(), finish.Layer());
    EXPECT_EQ(finish.Find("Rope"), nullptr);
    EXPECT_EQ(finish.Children().size(), 3u);
}

TEST_F(SceneContent, ALoadKeepsKeptObjectsAndCallsBackInOrder) {
    WriteContent("Scenes/Next.json", R"({"children": [{"name": "New", "components": {"Probe": {}}}]})");
    Running("Kept").GetObject().KeepAcrossScenes();
    Probe& old = Running("Old");
    // Note adds its entry before it runs the hook, so this also drops "Old.LateTick" and leaves
    // the journal to the change of scene.
    old.hooks["LateTick"] = [] { Probe::TakeJournal(); };
    // Creates an object while the old scene is being taken down. The two roots expected below are
    // Kept and New, so the stowaway must not reach the new scene.
    old.hooks["OnRemoved"] = [] { Scenes::Create("Stowaway"); };

    LoadScene("Next");
    EXPECT_THAT(Probe::journal, ElementsAre("Old.OnDeactivate", "Old.OnRemoved", "New.OnCreate", "New.OnActivate",
                                            "Kept.OnLevelLoaded", "New.OnLevelLoaded", "New.OnBegin"));
    EXPECT_EQ(Scenes::Current(), "Next");
    EXPECT_EQ(Scenes::Roots().size(), 2u);
}

TEST_F(SceneContent, ABackgroundLoadRunsBuildersAndWaitsForLeave) {
    // A builder gets the value that stands beside its name under "build" and returns JSON to be
    // merged into the scene. For 3 it returns Post0, Post1 and Post2, which all extend Test/Gate.
    ObjectBuilders::Register("row", [](const Json& count) {
        Json row;
        for (int index = 0; index < count.AsInt(); ++index)
            row["children"].Append(Json::Map({{"name", fmt::format("Post{}", index)}, {"extends", "Test/Gate"}}));
        return row;
    });
    // The scene's own "Post1" lands on the built child of that name and switches it off instead of
    // adding a fourth post.
    WriteContent("Scenes/Row.json", R"({"build": {"row": 3}, "children": [{"name": "Post1", "active": false}]})");

    const std::shared_ptr<SceneLoad> load = Scenes::LoadInBackground("Row");
    load->allowActivation = false;
    Step(10);
    EXPECT_FALSE(load->done);
    load->allowActivation = true;
    Step();
    EXPECT_TRUE(load->done);
    // Post0 and Post2 are found; the search by tag passes over the inactive Post1.
    EXPECT_EQ(Scenes::FindWithTag("gate").size(), 2u);
    EXPECT_EQ(Scenes::Find("Post2")->GetComponent<Probe>()->partner->GetObject().Path(), "Post2/Pole/Tip");
}

TEST_F(SceneContent, ABrokenSceneNamesTheFileAndThePlaceAndLeavesTheOldOneRunning) {
    // Pairs the JSON of one child with a part of the message it must cause. "Scenes/Broken" is the
    // very file the child is written into, so extending it makes a circle.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"name": "A", "components": {"Nope": {}}})", "A: there is no component \"Nope\""},
        {R"({"name": "A", "components": {"Probe": {"nope": 1}}})", "A: Probe: Probe has no field \"nope\""},
        {R"({"name": "A", "components": {"Probe": {"number": "x"}}})", "A: Probe: number: expected a number"},
        {R"({"name": "A", "components": {"Probe": {"partner": "Nobody"}}})", "there is no object \"Nobody\""},
        {R"({"name": "A", "components": {"Probe": {"partner": ".."}}})", "has no Probe"},
        {R"({"name": "A", "postion": [0, 0, 0]})", "A: postion: an object has no such property"},
        {R"({"name": "A", "layer": "Nope"})", "no layer \"Nope\""},
        {R"({"extends": "Test/Missing"})", "Test/Missing.json is missing"},
        {R"({"extends": "Scenes/Broken"})", "contains itself"},
        {R"({"build": {"nope": 1}})", "there is no builder \"nope\""},
        {R"({"name": })", "line 1, column"},
    };
    // The handle turns false if its object is destroyed, so the check at the end covers all twelve
    // failed loads.
    const Handle<Probe> old = &Running("Old");
    for (const auto& [child, message] : cases) {
        // Doubled braces are how fmt writes a single one. The same path is written again for the
        // next case, so a load has to see the new text.
        WriteContent("Scenes/Broken.json", fmt::format("{{\"children\": [{}]}}", child));
        LoadScene("Broken");
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Scenes/Broken.json"), HasSubstr(message))));
    }
    LoadScene("Absent");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Scenes/Absent.json is missing")));
    EXPECT_TRUE(old);
    EXPECT_EQ(Scenes::Roots().size(), 1u);
}

} // namespace
