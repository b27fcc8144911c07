/*
 * Covers a range of small helpers: coloured log messages, rounding, signs, colours, matrices,
 * names, text, shader property handles, particle resets and sprite offsets. The tests are
 * independent of each other, and most call a helper with plain values and compare the result. The
 * particle test builds its own runtime and scene, and the shader tests show that handles and names
 * lead to the same stored property. Expected values tend to sit on the edges, such as exact
 * halves, the smallest int or a zero matrix.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "base/constants/Shaders.h"
#include "base/enums/eResourceItem.h"
#include "base/utils/ColorExtensions.h"
#include "base/utils/Dbg.h"
#include "base/utils/FloatExtensions.h"
#include "base/utils/IntExtensions.h"
#include "base/utils/MatrixExtensions.h"
#include "base/utils/ObjectExtensions.h"
#include "base/utils/ParticleSystemExtensions.h"
#include "base/utils/RoundingExtensions.h"
#include "base/utils/SpriteExtensions.h"
#include "base/utils/StringBuilderExtensions.h"
#include "base/utils/StringExtensions.h"
#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace campfire {
namespace {

TEST(DbgTest, WrapsMessagesInColourMarkupAtInfoLevel) {
    testsupport::LogCapture log;
    // One colour for a message with two placeholders: coins takes the red, and gems, which has
    // none left, falls back to white.
    const std::vector<engine::Color> red{{1.f, 0.f, 0.f, 1.f}};
    Dbg::Log("got {coins} and {gems}!", red);
    Dbg::Log("plain");
    // Colour channels become two hex digits each, 0.5 turning into 80. The alpha of 0 does not
    // show up in the markup.
    Dbg::Log("tinted", engine::Color{0.f, 0.5f, 1.f, 0.f});
    Dbg::Log(eResourceItem::Wood);
    Dbg::Log(0.25, engine::Color::White());
    ASSERT_EQ(log.Lines().size(), 5u);
    EXPECT_EQ(log.Count(engine::log::Level::Info), 5);
    EXPECT_EQ(log.Lines()[0].text, "got <color=#FF0000>coins</color> and <color=#FFFFFF>gems</color>!");
    EXPECT_EQ(log.Lines()[1].text, "plain");
    EXPECT_EQ(log.Lines()[2].text, "<color=#0080FF>tinted</color>");
    EXPECT_EQ(log.Lines()[3].text, "Wood");
    EXPECT_EQ(log.Lines()[4].text, "<color=#FFFFFF>0.25</color>");
}

// Halves go towards positive infinity in RoundToNearest, so 2.5 gives 3 but -2.5 gives -2.
// RoundToEven picks the even neighbour instead: 2.5 gives 2 and 3.5 gives 4.
TEST(RoundingExtensionsTest, NearestGoesUpOnHalvesTwoPlacesGoesToEven) {
    EXPECT_EQ(RoundingExtensions::RoundToNearest(2.5), 3.0);
    EXPECT_EQ(RoundingExtensions::RoundToNearest(-2.5), -2.0);
    EXPECT_EQ(RoundingExtensions::RoundToNearest(2.4f), 2.f);
    EXPECT_EQ(RoundingExtensions::RoundToLowest(-0.5), -1.0);
    // 0.125, 0.375 and 0.625 are exact in binary and thus true ties, which go to the even digit:
    // 0.12, 0.38 and 0.62. 1.005 is stored slightly below its decimal value, so it is no tie and
    // gives 1.0.
    const struct {
        double value, expected;
    } twoPlaces[] = {{0.125, 0.12}, {0.375, 0.38}, {1.005, 1.0}, {0.625, 0.62}, {-0.125, -0.12}, {1.234, 1.23}};
    for (const auto& c : twoPlaces) EXPECT_EQ(RoundingExtensions::RoundToTwoPlaces(c.value), c.expected) << c.value;
    // Since -0.0 == 0.0, the case of -0.4 does not check the sign of the zero.
    for (const auto& [value, expected] : std::vector<std::pair<double, double>>{
             {2.5, 2.0}, {3.5, 4.0}, {-2.5, -2.0}, {-3.5, -4.0}, {2.6, 3.0}, {-0.4, -0.0}})
        EXPECT_EQ(RoundingExtensions::RoundToEven(value), expected) << value;
}

TEST(NumberExtensionsTest, SignsAndAbsolutes) {
    EXPECT_EQ(FloatExtensions::exSign(0.f, false), 0);
    EXPECT_EQ(FloatExtensions::exSign(-0.f, true), 0);
    // Even the smallest positive float counts as positive here, not as zero.
    EXPECT_EQ(FloatExtensions::exSign(std::numeric_limits<float>::denorm_min(), true), 1);
    EXPECT_EQ(FloatExtensions::exSign(-3.f, false), -1);
    // A float as second argument acts as a dead zone: 0.05 lies within 0.1 and gives 0, while -0.2
    // lies outside and gives -1.
    EXPECT_EQ(FloatExtensions::exSign(0.05f, 0.1f), 0);
    EXPECT_EQ(FloatExtensions::exSign(-0.2f, 0.1f), -1);
    EXPECT_EQ(FloatExtensions::exAbs(-1.5f), 1.5f);
    EXPECT_EQ(IntExtensions::exSign(-9), -1);
    EXPECT_EQ(IntExtensions::exAbs(-9), 9);
    // The true result, 2147483648, does not fit an int, so the helper settles for the largest int,
    // 2147483647.
    EXPECT_EQ(IntExtensions::exAbs(std::numeric_limits<int>::min()), std::numeric_limits<int>::max());
}

TEST(ColorExtensionsTest, ReplaceOneChannel) {
    const engine::Color c{0.2f, 0.4f, 0.6f, 0.8f};
    EXPECT_EQ(ColorExtensions::exAlpha(c, 0.f), (engine::Color{0.2f, 0.4f, 0.6f, 0.f}));
    EXPECT_EQ(ColorExtensions::exGreen(c, 1.f), (engine::Color{0.2f, 1.f, 0.6f, 0.8f}));
    // Halving a float is exact, so these results can be compared with == and no tolerance. Alpha
    // stays 0.8.
    EXPECT_EQ(ColorExtensions::exMulNoAlpha(c, 0.5f), (engine::Color{0.1f, 0.2f, 0.3f, 0.8f}));
}

TEST(MatrixExtensionsTest, DecomposesATransform) {
    const glm::vec3 position{1.f, -2.f, 3.f};
    const glm::quat rotation = glm::angleAxis(glm::radians(40.f), glm::normalize(glm::vec3(1.f, 2.f, 0.5f)));
    const glm::vec3 scale{2.f, 0.5f, 3.f};
    // Applied from right to left: scale, then rotate, then translate. In this order the first
    // three columns are the rotated axes, stretched by their scale factors, and the fourth holds
    // the position.
    const glm::mat4 m = glm::translate(glm::mat4(1.f), position) * glm::mat4_cast(rotation) *
                        glm::scale(glm::mat4(1.f), scale);

    const glm::vec3 p = MatrixExtensions::exPosition(m);
    const glm::vec3 s = MatrixExtensions::exScale(m);
    const glm::quat q = MatrixExtensions::exRotation(m);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(p[i], position[i]);
        EXPECT_NEAR(s[i], scale[i], 1e-5f);
    }
    EXPECT_NEAR(std::fabs(glm::dot(q, rotation)), 1.f, 1e-5f);  // q and -q are one rotation

    const glm::quat identity = MatrixExtensions::exRotation(glm::mat4(1.f));
    EXPECT_NEAR(identity.w, 1.f, 1e-6f);
    // A zero matrix has no axes to take a rotation from; the identity is expected rather than NaN.
    // glm::quat takes w first.
    const glm::quat degenerate = MatrixExtensions::exRotation(glm::mat4(0.f));
    EXPECT_EQ(degenerate, glm::quat(1.f, 0.f, 0.f, 0.f));
}

struct NamedRecord {
    // The name is found through this static member. A type without it, such as UnnamedRecord, gets
    // an empty name even when an index is given.
    static constexpr std::string_view kCustomName = "MapsConfig";
};
struct UnnamedRecord {};

TEST(ObjectExtensionsTest, CustomNamesWithIndex) {
    EXPECT_EQ(ObjectExtensions::exGetCustomName<NamedRecord>(), "MapsConfig");
    EXPECT_EQ(ObjectExtensions::exGetCustomName<NamedRecord>(1), "MapsConfig1");
    // A negative index adds nothing, so the bare name comes back.
    EXPECT_EQ(ObjectExtensions::exGetCustomName<NamedRecord>(-3), "MapsConfig");
    EXPECT_EQ(ObjectExtensions::exGetCustomName<UnnamedRecord>(2), "");
    EXPECT_EQ(ObjectExtensions::exGetCustomName("Missions", 12), "Missions12");
}

TEST(StringExtensionsTest, TextOperations) {
    EXPECT_EQ(StringExtensions::ReplaceCommaToDot("1,99"), "1.99");
    EXPECT_EQ(StringExtensions::ReplaceCommaToDot(""), "");
    // A capital becomes an underscore plus the small letter, also at the start of the text. Blanks
    // are kept, as the next case shows.
    EXPECT_EQ(StringExtensions::exToParamNetworkStatus("NoInternet"), "_no_internet");
    EXPECT_EQ(StringExtensions::exToParamNetworkStatus("No Internet"), "_no _internet");
    // The adjacent underscores at the end disappear, while the two separated by a blank in the
    // next case stay.
    EXPECT_EQ(StringExtensions::exToParamNetworkStatus("ok__"), "ok");
    EXPECT_EQ(StringExtensions::exToParamNetworkStatus("ok_ _"), "ok_ _");

    std::string text = "a";
    StringBuilderExtensions::exTab(text, 2);
    // A negative count appends nothing, so the text keeps its two tabs.
    StringBuilderExtensions::exTab(text, -1);
    EXPECT_EQ(text, "a\t\t");
}

TEST(ShadersTest, PropertyHandlesAreStableAndDistinct) {
    using namespace Constants::Shaders;
    EXPECT_EQ(PropertyToID("_MainTex"), MainTex);
    EXPECT_EQ(PropertyToID(PropertyNames::Dissolve), Dissolve);
    EXPECT_NE(MainTex, MainTexST);
    EXPECT_NE(PropertyToID("_SomethingNew"), PropertyToID("_SomethingElse"));
    // One of these names is put together at run time, so equal handles show that names are matched
    // by content, not by address.
    EXPECT_EQ(PropertyToID("_SomethingNew"), PropertyToID(std::string("_Something") + "New"));
}

// A parent system with a child: reset alone or with the child, then restarted from the start.
TEST(ParticleSystemExtensionsTest, ResetsStopAndClearAndTheRestartPlaysFromTheStart) {
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
    auto& parentObject = rt.Scenes().CreateObject("Effect");
    auto& parent = parentObject.AddComponent<engine::particles::ParticleSystem>();
    auto& child = rt.Scenes().CreateObject("Sparks", &parentObject).AddComponent<engine::particles::ParticleSystem>();
    // The burst sizes differ so that a particle count tells the two systems apart.
    parent.settings.burst = 4;
    child.settings.burst = 2;
    for (auto* ps : {&parent, &child}) {
        // A long lifetime and an emission rate of 0 leave the burst as the one source of
        // particles, which makes the counts exact.
        ps->settings.lifetime = 10.f;
        ps->settings.emissionRate = 0.f;
        ps->Play();
    }
    // No tick has run yet, so Play itself must have emitted the burst.
    ASSERT_EQ(parent.Particles().size(), 4u);

    // The return value is false although the reset took effect, so false must not be read as a
    // failure.
    EXPECT_FALSE(ParticleSystemExtensions::exFullReset(parent, false));
    EXPECT_FALSE(parent.IsPlaying());
    EXPECT_TRUE(parent.Particles().empty());
    EXPECT_TRUE(child.IsPlaying()) << "without children the child goes on";
    EXPECT_EQ(child.Particles().size(), 2u);

    EXPECT_FALSE(ParticleSystemExtensions::exFullReset(parent, true));
    EXPECT_FALSE(child.IsPlaying());
    EXPECT_TRUE(child.Particles().empty());

    child.Emit(1);  // left over from an earlier run: the restart clears it before its burst
    EXPECT_FALSE(ParticleSystemExtensions::exFullResetPlay(parent, true));
    EXPECT_TRUE(parent.IsPlaying());
    EXPECT_TRUE(child.IsPlaying());
    EXPECT_EQ(parent.Particles().size(), 4u);
    // Had the leftover particle survived, the count would be 1 + 2 = 3.
    EXPECT_EQ(child.Particles().size(), 2u);
}

TEST(SpriteExtensionsTest, TheUvOffsetIsTheSpritesRectangleInTextureFractions) {
    engine::render::SpriteAtlas atlas(256, 128);
    const engine::render::Sprite* sprite = atlas.Add("Icon", 64, 32);
    ASSERT_NE(sprite, nullptr);
    // x and y hold the size of the sprite as a share of the texture, here 64 / 256 = 0.25 and 32 /
    // 128 = 0.25; z and w hold its offset.
    const glm::vec4 st = SpriteExtensions::exGetUvOffset(*sprite);
    EXPECT_FLOAT_EQ(st.x, 64.f / 256.f);
    EXPECT_FLOAT_EQ(st.y, 32.f / 128.f);
    EXPECT_FLOAT_EQ(st.z, sprite->uv.x);
    EXPECT_FLOAT_EQ(st.w, sprite->uv.y);
    EXPECT_GT(st.z, 0.f) << "the atlas keeps a gap before its first sprite";
}

// The handles are the renderer's: a value set through one is the value of the shader's name.
TEST(ShadersTest, MaterialPropertiesTakeTheHandles) {
    using namespace Constants::Shaders;
    engine::render::PropertyBlock block;
    block.SetFloat(Dissolve, 0.25f);
    block.SetColor(ColorCenter, engine::Color{1.f, 0.5f, 0.f, 1.f});
    ASSERT_NE(block.Find("_Dissolve"), nullptr);
    // A float is stored in the x component of a vec4, which is why x is read here, while a colour
    // fills all four.
    EXPECT_FLOAT_EQ(block.Find("_Dissolve")->x, 0.25f);
    EXPECT_EQ(*block.Find("_ColorCenter"), glm::vec4(1.f, 0.5f, 0.f, 1.f));
    // The reverse direction: set by name, then found through the handle.
    block.SetFloat("_MainTexProgress", 0.75f);
    ASSERT_NE(block.Find(MainTexProgress), nullptr);
    EXPECT_FLOAT_EQ(block.Find(MainTexProgress)->x, 0.75f);
    EXPECT_TRUE(block.Remove(Dissolve));
    EXPECT_EQ(block.Find("_Dissolve"), nullptr);

    engine::render::Material material;
    material.properties.SetFloat(FresnelPower, 3.f);
    EXPECT_FLOAT_EQ(material.properties.Find("_FresnelPower")->x, 3.f);

    testsupport::LogCapture log;
    block.SetFloat(1 << 30, 1.f);  // no such handle: logged, nothing stored
    // ColorCenter and MainTexProgress remain. Dissolve was removed above, and the unknown handle
    // added no entry.
    EXPECT_EQ(block.Values().size(), 2u);
    EXPECT_EQ(log.Count(engine::log::Level::Warning, "shader property handle"), 1);
}

}  // namespace
}  // namespace campfire
