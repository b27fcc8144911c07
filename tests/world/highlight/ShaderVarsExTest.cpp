/*
 * Runs ShaderVarsEx against a ShaderGlobals store and checks which globals each flag writes and
 * with what values. Most tests call Apply directly with chosen times, a camera direction and a
 * seeded generator, so the results can be worked out by hand. Others check the store itself, its
 * ids and copies, and the last runs the component inside whole runtimes to compare the state of
 * their random generators.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/random/Random.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "world/highlight/ShaderVarsEx.h"

using campfire::ShaderVarsEx;
using engine::render::ShaderGlobals;

namespace {

// A missing global ends only this helper, not the calling test, because the assertion returns from
// the function it stands in.
void ExpectVec(const ShaderGlobals& g, const char* name, glm::vec4 want) {
    const glm::vec4* v = g.FindVector(name);
    ASSERT_NE(v, nullptr) << name;
    for (int i = 0; i < 4; ++i) EXPECT_NEAR((*v)[i], want[i], 1e-5f) << name << "[" << i << "]";
}

}  // namespace

TEST(ShaderVarsExTest, EachGroupSetsOnlyItsOwnGlobals) {
    ShaderVarsEx all;
    // The groups left off here are the ones looked up further down and expected to be missing.
    all.addCameraDirection = all.addTimeClamped = all.addTimeRegular = all.addFastSinTime = all.addFastCosTimeMinus = true;
    ShaderGlobals g;
    engine::Random random(1);
    all.Apply(g, 2.75, 0.5, {0.f, -0.6f, 0.8f}, random);
    // 0.75 is the fractional part of the time 2.75, and 0.375 is half of that.
    ExpectVec(g, "_timeClamped", {0.375f, 0.75f, 0.5f, 0.f});
    // Half, one, two and eight times 2.75.
    ExpectVec(g, "_timeRegular", {1.375f, 2.75f, 5.5f, 22.f});
    ExpectVec(g, "_cameraDirection", {0.f, -0.6f, 0.8f, 0.f});
    ExpectVec(g, "_cameraDirection_inv", {0.f, 0.6f, -0.8f, 0.f});
    // The angles 1, 2, 4 and 8 double from one component to the next.
    ExpectVec(g, "_fastSinTime", {std::sin(1.f), std::sin(2.f), std::sin(4.f), std::sin(8.f)});
    // Cosine minus one, halved, moves the range from -1..1 to -1..0: cos(1) is about 0.540, which
    // gives about -0.230.
    ExpectVec(g, "_fastCosTimeMinus", {(std::cos(1.f) - 1.f) * 0.5f, (std::cos(2.f) - 1.f) * 0.5f, (std::cos(4.f) - 1.f) * 0.5f,
                                       (std::cos(8.f) - 1.f) * 0.5f});
    EXPECT_EQ(g.FindVector("_fastCosTime"), nullptr);
    EXPECT_EQ(g.FindVector("_fastSinTimePlus"), nullptr);
    EXPECT_EQ(g.FindVector("_randomVars"), nullptr);
    EXPECT_EQ(g.FindVector("_noizeVectical"), nullptr);

    ShaderVarsEx plus;
    plus.addFastSinTimePlus = true;
    ShaderGlobals only;
    // An uneven step samples the waves at many different phases, so a value leaving 0..1 at a peak
    // or trough would show up.
    for (double t = 0.0; t < 20.0; t += 0.37) {
        plus.Apply(only, t, t, {}, random);
        const glm::vec4* v = only.FindVector("_fastSinTimePlus");
        ASSERT_NE(v, nullptr);
        for (int i = 0; i < 4; ++i) {
            EXPECT_GE((*v)[i], 0.f);
            EXPECT_LE((*v)[i], 1.f);
        }
    }
    // The plus variant is built on the sine but may not publish the plain one as a side effect;
    // repeated calls also overwrite the one entry instead of adding more.
    EXPECT_EQ(only.Vectors().size(), 1u) << "\"_fastSinTime\" itself stays unset";
}

TEST(ShaderVarsExTest, NoiseAndRandomValuesStayInTheUnitRange) {
    ShaderVarsEx s;
    s.addNoizeVertical = s.addNoizeHorizontal = s.addRandomVars = true;
    ShaderGlobals g;
    engine::Random random(9);
    bool varied = false;
    // Noise is never below 0, so a negative x means that no first sample has been taken yet.
    glm::vec4 first{-1.f};
    for (double t = 0.0; t < 50.0; t += 0.13) {
        s.Apply(g, t, t, {}, random);
        for (const char* name : {"_noizeVectical", "_noizeHorizontal", "_randomVars"}) {
            const glm::vec4 v = *g.FindVector(name);
            for (int i = 0; i < 4; ++i) {
                EXPECT_GE(v[i], 0.f) << name;
                EXPECT_LE(v[i], 1.f) << name;
            }
        }
        const glm::vec4 n = *g.FindVector("_noizeHorizontal");
        // Later samples are compared with the first one on y, and the difference must exceed 0.05
        // so that rounding does not pass for movement.
        if (first.x < 0.f) first = n;
        else if (std::abs(n.y - first.y) > 0.05f) varied = true;
    }
    EXPECT_TRUE(varied) << "the noise moves with time";
    EXPECT_FLOAT_EQ(ShaderVarsEx::PerlinNoise(3.f, 7.f), 0.5f) << "whole coordinates sit at the middle";
    // NaN has no lattice cell to look up, so the middle value is expected instead of NaN spreading
    // into the globals.
    EXPECT_FLOAT_EQ(ShaderVarsEx::PerlinNoise(NAN, 1.f), 0.5f);
    // The coordinates are far beyond the range of a 32-bit integer, so a plain conversion to a
    // cell index would not hold them.
    EXPECT_GE(ShaderVarsEx::PerlinNoise(1e12f, -1e12f), 0.f);
}

// Each flag's description for the editor names exactly the globals that flag sets, and only it.
TEST(ShaderVarsExTest, EachFlagsDescriptionNamesTheGlobalsItSets) {
    engine::Random random(3);
    for (const auto& [flag, attribute] : ShaderVarsEx::Descriptions()) {
        SCOPED_TRACE(attribute.nameID);
        EXPECT_NE(std::string(attribute.description), "");
        ShaderVarsEx one;
        // The description table is keyed by pointers to the flag members, which lets one loop
        // switch on each flag alone.
        one.*flag = true;
        ShaderGlobals g;
        one.Apply(g, 1.0, 1.0, {0.f, 0.f, 1.f}, random);
        std::string names;
        // Joins the names in the order the store walks them. A flag that sets two globals, as the
        // camera direction does, must list both in nameID in that same order.
        for (const auto& [name, value] : g.Vectors()) names += (names.empty() ? "" : " | ") + name;
        EXPECT_EQ(names, attribute.nameID);
    }
}

// Values set by id land under the name the renderer reads; a copy of the globals never writes
// through to the original's values.
TEST(ShaderVarsExTest, AGlobalSetByIdLandsUnderItsNameAndCopiesStayApart) {
    const int id = ShaderGlobals::PropertyToID("_someGlobal");
    EXPECT_EQ(ShaderGlobals::PropertyToID("_someGlobal"), id);
    EXPECT_NE(ShaderGlobals::PropertyToID("_otherGlobal"), id);
    ShaderGlobals g;
    g.SetVector(id, {1.f, 2.f, 3.f, 4.f});
    ExpectVec(g, "_someGlobal", {1.f, 2.f, 3.f, 4.f});
    g.SetVector("_someGlobal", {5.f, 0.f, 0.f, 0.f});
    g.SetVector(id, {6.f, 0.f, 0.f, 0.f});
    ExpectVec(g, "_someGlobal", {6.f, 0.f, 0.f, 0.f});
    // Copy construction is tried here and assignment below; after either one, a write to g or to
    // the copy must stay on its own side.
    ShaderGlobals copy = g;
    copy.SetVector(id, {7.f, 0.f, 0.f, 0.f});
    ExpectVec(g, "_someGlobal", {6.f, 0.f, 0.f, 0.f});
    ExpectVec(copy, "_someGlobal", {7.f, 0.f, 0.f, 0.f});
    g = copy;
    g.SetVector(id, {8.f, 0.f, 0.f, 0.f});
    ExpectVec(copy, "_someGlobal", {7.f, 0.f, 0.f, 0.f});
    g.SetVector(-1, {9.f, 0.f, 0.f, 0.f});  // no id: nothing
    // All writes by id and by string went to the same name, so there is one entry, and the -1
    // added none.
    EXPECT_EQ(g.Vectors().size(), 1u);
}

// Where nothing draws, no global is set; the random group still takes its four draws from the
// game's generator, so what the game draws next is what it draws where the globals are set.
TEST(ShaderVarsExTest, WhereNothingDrawsNoGlobalIsSetAndTheGameDrawsTheSame) {
    // A runtime with one ShaderVarsEx on it. The seed is the same for every Run, so two generators
    // agree as long as equally many numbers were taken from them.
    struct Run {
        engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 5, .workerThreads = 1}};
        Run(bool skip, bool random) {
            rt.SetSkipUndrawn(skip);
            auto& vars = rt.Scenes().CreateObject("Ambience").AddComponent<ShaderVarsEx>();
            vars.addTimeRegular = vars.addNoizeVertical = true;
            vars.addRandomVars = random;
        }
        const ShaderGlobals& Globals() { return engine::render::RenderWorld::Of(rt).Globals(); }
    };
    for (const bool random : {false, true}) {
        SCOPED_TRACE(random ? "with random values" : "without random values");
        // The first two differ only in skipping undrawn work. The third never has the random group
        // and shows what the generator gives when nothing is taken from it.
        Run drawn(false, random), undrawn(true, random), untouched(false, false);
        for (int frame = 0; frame < 10; ++frame)
            for (Run* run : {&drawn, &undrawn, &untouched}) run->rt.Tick(16667);
        EXPECT_NE(drawn.Globals().FindVector("_timeRegular"), nullptr);
        EXPECT_TRUE(undrawn.Globals().Vectors().empty());
        // The next number stands in for the generator's state; the range is wide enough that two
        // different states are unlikely to match by chance.
        const int next = drawn.rt.GetRandom().Range(0, 1 << 30);
        EXPECT_EQ(undrawn.rt.GetRandom().Range(0, 1 << 30), next);
        // Without the random group all three generators agree. With it, the untouched one must lag
        // behind, or the equality above would prove nothing.
        EXPECT_EQ(untouched.rt.GetRandom().Range(0, 1 << 30) == next, !random) << "the random group draws from the game's generator";
    }
}
