#include <gtest/gtest.h>

#include <cmath>

#include "engine/random/Random.h"
#include "engine/render/ShaderGlobals.h"
#include "world/highlight/ShaderVarsEx.h"

using campfire::ShaderVarsEx;
using engine::render::ShaderGlobals;

namespace {

void ExpectVec(const ShaderGlobals& g, const char* name, glm::vec4 want) {
    const glm::vec4* v = g.FindVector(name);
    ASSERT_NE(v, nullptr) << name;
    for (int i = 0; i < 4; ++i) EXPECT_NEAR((*v)[i], want[i], 1e-5f) << name << "[" << i << "]";
}

}  // namespace

TEST(ShaderVarsExTest, EachGroupSetsOnlyItsOwnGlobals) {
    ShaderVarsEx all;
    all.addCameraDirection = all.addTimeClamped = all.addTimeRegular = all.addFastSinTime = all.addFastCosTimeMinus = true;
    ShaderGlobals g;
    engine::Random random(1);
    all.Apply(g, 2.75, 0.5, {0.f, -0.6f, 0.8f}, random);
    ExpectVec(g, "_timeClamped", {0.375f, 0.75f, 0.5f, 0.f});
    ExpectVec(g, "_timeRegular", {1.375f, 2.75f, 5.5f, 22.f});
    ExpectVec(g, "_cameraDirection", {0.f, -0.6f, 0.8f, 0.f});
    ExpectVec(g, "_cameraDirection_inv", {0.f, 0.6f, -0.8f, 0.f});
    ExpectVec(g, "_fastSinTime", {std::sin(1.f), std::sin(2.f), std::sin(4.f), std::sin(8.f)});
    ExpectVec(g, "_fastCosTimeMinus", {(std::cos(1.f) - 1.f) * 0.5f, (std::cos(2.f) - 1.f) * 0.5f, (std::cos(4.f) - 1.f) * 0.5f,
                                       (std::cos(8.f) - 1.f) * 0.5f});
    EXPECT_EQ(g.FindVector("_fastCosTime"), nullptr);
    EXPECT_EQ(g.FindVector("_fastSinTimePlus"), nullptr);
    EXPECT_EQ(g.FindVector("_randomVars"), nullptr);
    EXPECT_EQ(g.FindVector("_noizeVectical"), nullptr);

    ShaderVarsEx plus;
    plus.addFastSinTimePlus = true;
    ShaderGlobals only;
    for (double t = 0.0; t < 20.0; t += 0.37) {
        plus.Apply(only, t, t, {}, random);
        const glm::vec4* v = only.FindVector("_fastSinTimePlus");
        ASSERT_NE(v, nullptr);
        for (int i = 0; i < 4; ++i) {
            EXPECT_GE((*v)[i], 0.f);
            EXPECT_LE((*v)[i], 1.f);
        }
    }
    EXPECT_EQ(only.Vectors().size(), 1u) << "\"_fastSinTime\" itself stays unset";
}

TEST(ShaderVarsExTest, NoiseAndRandomValuesStayInTheUnitRange) {
    ShaderVarsEx s;
    s.addNoizeVertical = s.addNoizeHorizontal = s.addRandomVars = true;
    ShaderGlobals g;
    engine::Random random(9);
    bool varied = false;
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
        if (first.x < 0.f) first = n;
        else if (std::abs(n.y - first.y) > 0.05f) varied = true;
    }
    EXPECT_TRUE(varied) << "the noise moves with time";
    EXPECT_FLOAT_EQ(ShaderVarsEx::PerlinNoise(3.f, 7.f), 0.5f) << "whole coordinates sit at the middle";
    EXPECT_FLOAT_EQ(ShaderVarsEx::PerlinNoise(NAN, 1.f), 0.5f);
    EXPECT_GE(ShaderVarsEx::PerlinNoise(1e12f, -1e12f), 0.f);
}
