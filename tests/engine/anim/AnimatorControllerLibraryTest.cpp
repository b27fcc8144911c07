/*
 * Feeds small JSON documents to the controller library and checks both the parsed result and the
 * lines it logs. The first tests build a figure out of scene objects whose names match the clip
 * parts, hand the parsed controller to an Animator and tick a Runtime, then read the pose back
 * from the transforms. Behaviours named in a document come from a factory that the fixture
 * registers beforehand, so registration has to precede the parse. The last two tests need no
 * scene: one goes through documents that must be refused, the other samples a track directly.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorControllerLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::anim::Animator;
using engine::anim::AnimatorControllerLibrary;
using engine::log::Level;

// Swings the arm from 0 to 90 degrees about x over 1 s and back; an upper layer tilts the head.
constexpr const char* kFigure = R"({"name": "Figure",
  "parameters": [{"name": "AnimatorState", "type": "Int"}, {"name": "ChangeState", "type": "Trigger"}],
  "clips": [
    {"name": "walk", "length": 2, "tracks": [
      {"part": "ArmL", "keys": [{"time": 0, "rotation": [0, 0, 0]}, {"time": 1, "rotation": [90, 0, 0]}, {"time": 2, "rotation": [0, 0, 0]}]},
      {"part": "Body", "keys": [{"time": 0, "position": [0, 0, 0]}, {"time": 2, "position": [0, 1, 0]}]}]},
    {"name": "nod", "length": 1, "tracks": [{"part": "Torso/Head", "keys": [{"time": 0, "position": [0, 2, 0]}]}]}],
  "layers": [
    {"name": "Base", "default": "Idle", "states": [
       {"name": "Idle", "loop": true},
       {"name": "Walk", "clip": "walk", "loop": true, "behaviours": [{"type": "Count", "label": "walk"}, {"type": "Dance"}]}],
     "transitions": [{"from": "Idle", "to": "Walk", "conditions": [
        {"parameter": "AnimatorState", "mode": "Equals", "threshold": 300}, {"parameter": "ChangeState"}]}]},
    {"name": "Upper", "weight": 0.5, "states": [{"name": "Nod", "clip": "nod", "loop": true}]}]})";

// The label is filled in by the registered factory from the behaviour's own fields in the
// document, so it shows whether those fields got through.
struct Count : engine::anim::StateMachineBehaviour {
    std::string label;
    int enters = 0;
    void OnStateEnter(Animator&, const engine::anim::AnimatorStateInfo&, int) override { ++enters; }
};

struct FigureFixture : ::testing::Test {
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
    testsupport::LogCapture logs;
    AnimatorControllerLibrary library;
    // Holds each Count in the order the factory made it, so a test can look at instances it has no
    // other way to reach.
    std::vector<std::shared_ptr<Count>> made;

    FigureFixture() {
        // The factory keeps a pointer to the fixture, so the library must not call it once the
        // fixture is gone.
        library.RegisterBehaviour("Count", [this](const engine::ComponentFields& f) {
            auto c = std::make_shared<Count>();
            f.Read("label", c->label);
            made.push_back(c);
            return c;
        });
    }

    // The tree has to match the part paths in kFigure: Body and ArmL sit directly under the root,
    // and Head hangs under Torso to answer to "Torso/Head". Torso must already be attached when
    // Head looks it up.
    Animator& Figure(const char* name) {
        auto& root = rt.Scenes().CreateObject(name);
        for (const char* part : {"Body", "ArmL", "Torso"}) rt.Scenes().CreateObject(part).SetParent(&root);
        rt.Scenes().CreateObject("Head").SetParent(root.Find("Torso"));
        return root.AddComponent<Animator>();
    }
    // A frame is 0.25 s unless told otherwise, so four frames make one second of clip time.
    void Frames(int n, std::int64_t micros = 250000) {
        for (int i = 0; i < n; ++i) rt.Tick(micros);
    }
    // Reads a plain angle only because the walk turns the arm about x alone; with other axes in
    // play the Euler x would not be the swing.
    static float AngleX(const engine::SceneObject& o) { return glm::degrees(glm::eulerAngles(o.GetTransform().LocalRotation()).x); }
};

TEST_F(FigureFixture, ClipsPoseNamedPartsAndLayersBlendByWeight) {
    auto controller = library.Parse(kFigure, "file");
    ASSERT_TRUE(controller);
    EXPECT_EQ(logs.Count(Level::Warning, "Controller 'Figure' layer 'Base' state 'Idle' has no clip; it holds still"), 1);
    EXPECT_EQ(logs.Count(Level::Warning, "unknown behaviour 'Dance'"), 1);

    Animator& a = Figure("survivor");
    a.SetController(controller);
    auto& root = a.Object();
    Frames(2);  // enters Idle: no clip, nothing moves; the head is half way from rest to its nod
    EXPECT_TRUE(a.IsInState("Idle"));
    EXPECT_EQ(root.Find("ArmL")->GetTransform().LocalRotation(), glm::quat(1.f, 0.f, 0.f, 0.f));
    // The nod has a single key, so it gives y = 2 at any time. At layer weight 0.5 over a rest
    // height of 0 that makes 0 + 0.5 * 2 = 1.
    EXPECT_NEAR(root.Find("Torso/Head")->GetTransform().LocalPosition().y, 1.f, 1e-4f);

    // The way to Walk needs both conditions at once: the int equal to 300 and the trigger set. The
    // trigger's condition names no mode in the document.
    a.SetInteger("AnimatorState", 300);
    a.SetTrigger("ChangeState");
    // The frame that takes the transition enters Walk at time 0; the clip starts to advance on the
    // frame after it.
    Frames(1);
    EXPECT_TRUE(a.IsInState("Walk"));
    Frames(2);  // 0.5 s into the walk
    EXPECT_NEAR(AngleX(*root.Find("ArmL")), 45.f, 0.5f);
    // The body rises 1 unit over 2 s, so 0.5 s gives 0.25, while the arm is half way between its
    // keys at 0 and 1 s.
    EXPECT_NEAR(root.Find("Body")->GetTransform().LocalPosition().y, 0.25f, 1e-4f);
    Frames(6);  // 2 s: one loop and back to the start
    EXPECT_NEAR(AngleX(*root.Find("ArmL")), 0.f, 0.5f);
    // Back in a state without a clip, the parts return to the pose they had before.
    a.Play("Idle");
    Frames(1);
    EXPECT_EQ(root.Find("Body")->GetTransform().LocalPosition(), glm::vec3(0.f));
    a.Play("Walk");

    // A disabled animator keeps its state and its pose.
    Frames(2);
    const float angle = AngleX(*root.Find("ArmL"));
    a.SetEnabled(false);
    Frames(3);
    // Exact equality is meant: a disabled animator must not move the arm at all, not even by a
    // rounding error.
    EXPECT_EQ(AngleX(*root.Find("ArmL")), angle);
    a.SetEnabled(true);
    Frames(1);
    EXPECT_TRUE(a.IsInState("Walk"));
    // The arm is still on its upswing of 90 degrees a second, so one more frame turns it by 22.5
    // degrees and it cannot land on the old angle.
    EXPECT_NE(AngleX(*root.Find("ArmL")), angle);
}

TEST_F(FigureFixture, EachAnimatorGetsItsOwnBehavioursFromTheDocument) {
    testsupport::ExpectLog(R"(ANIMATOR :: Controller 'Figure' layer 'Base' state 'Idle' has no clip)");
    testsupport::ExpectLog(R"(ANIMATOR :: Controller 'Figure' layer 'Base' state 'Walk': unknown behaviour 'Dance')");
    auto controller = library.Parse(kFigure, "file");
    ASSERT_TRUE(controller);
    Animator& a = Figure("a");
    Animator& b = Figure("b");
    a.SetController(controller);
    b.SetController(controller);
    // One parsed controller given to two animators yields two Counts, so instances are made for
    // each animator and not once at the parse. The unknown "Dance" adds none.
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->label, "walk");
    a.Play("Walk");
    // Play enters the state at once, without a frame. The sum leaves open which instance belongs
    // to which animator, yet still fails if both hear the entry.
    EXPECT_EQ(made[0]->enters + made[1]->enters, 1);
}

TEST_F(FigureFixture, AMissingPartIsLoggedOnceAndTheRestStillMoves) {
    testsupport::ExpectLog(R"(ANIMATOR :: Controller 'Figure' layer 'Base' state 'Idle' has no clip)");
    testsupport::ExpectLog(R"(ANIMATOR :: Controller 'Figure' layer 'Base' state 'Walk': unknown behaviour 'Dance')");
    auto controller = library.Parse(kFigure, "file");
    ASSERT_TRUE(controller);
    auto& root = rt.Scenes().CreateObject("armless");
    rt.Scenes().CreateObject("Body").SetParent(&root);
    Animator& a = root.AddComponent<Animator>();
    a.SetController(controller);
    // The upper layer's nod moves Torso/Head, which this figure lacks as well; weight 0 keeps that
    // layer out of the pose under test.
    a.SetLayerWeight(1, 0.f);
    a.Play("Walk");
    Frames(4);
    // Four frames ask for the absent arm again and again, but the warning must come once, not once
    // a frame.
    EXPECT_EQ(logs.Count(Level::Warning, "'armless' has no part 'ArmL'"), 1);
    EXPECT_GT(root.Find("Body")->GetTransform().LocalPosition().y, 0.f);
}

// A malformed document gives a null controller, not a partial one, and an error that names what
// was wrong.
TEST(AnimatorControllerLibrary, RefusesAMalformedDocumentNamingTheFault) {
    testsupport::ExpectLog(R"(ANIMATOR :: Controller 'Slime' layer 'Base' state 'A' has no clip)");
    struct Case {
        const char* doc;
        // A piece of the error text that singles out this fault among the others.
        const char* named;
    };
    // Each document carries one fault to be named. The one with mode "Near" also uses a parameter
    // it never declares, and the mode is still what the error has to name. The last is cut off in
    // the middle, so it fails as JSON.
    const Case cases[] = {
        {R"({"layers": [{"name": "Base", "states": [{"name": "A"}], "transitions": [{"to": "B"}]}]})",
         "transition to 'B': no such state"},
        {R"({"parameters": [{"name": "p", "type": "Colour"}]})", "unknown type 'Colour'"},
        {R"({"clips": [{"name": "c", "tracks": [{"part": "x", "keys": [{"time": 1}, {"time": 0}]}]}]})",
         "keys should be in time order"},
        {R"({"clips": [{"name": "c", "tracks": [{"part": "x", "keys": [{"time": 0, "rotation": [1, 2]}]}]}]})",
         "'rotation' should be three numbers"},
        {R"({"layers": [{"name": "Base", "states": [{"name": "A", "loop": 1}]}]})", "'loop' should be true or false"},
        {R"({"layers": [{"name": "Base", "states": [{"name": "A"}], "transitions": [{"to": "A", "conditions": [{"parameter": "p", "mode": "Near"}]}]}]})",
         "unknown condition mode 'Near'"},
        {R"({"layers": [)", "unreadable document"},
    };
    AnimatorControllerLibrary library;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.doc);
        // A new capture for each case keeps the counts to that case's own lines; a shared one
        // would count the earlier refusals too.
        testsupport::LogCapture logs;
        EXPECT_EQ(library.Parse(c.doc, "Slime"), nullptr);
        EXPECT_EQ(logs.Count(Level::Error, "Controller 'Slime' refused"), 1);
        EXPECT_EQ(logs.Count(Level::Error, c.named), 1);
    }
}

TEST(AnimationClip, SamplesBetweenKeysAndHoldsOutsideThem) {
    engine::anim::AnimationClip::Track t;
    t.position = true;
    t.keys = {{0.5f, {0.f, 0.f, 0.f}, {}, glm::vec3(1.f)}, {1.5f, {2.f, 0.f, 0.f}, {}, glm::vec3(1.f)}};
    struct Case {
        float at;
        float x;
    };
    // At 1.0 the sample is (1.0 - 0.5) / (1.5 - 0.5) = half way, so x = 1. Times 0 and 9 lie
    // outside the keys and take the first and last key's value, with no extrapolation.
    for (const Case c : {Case{0.f, 0.f}, Case{0.5f, 0.f}, Case{1.f, 1.f}, Case{1.5f, 2.f}, Case{9.f, 2.f}})
        EXPECT_FLOAT_EQ(engine::anim::AnimationClip::Sample(t, c.at).position.x, c.x) << c.at;
}

}  // namespace
