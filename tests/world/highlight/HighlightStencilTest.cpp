/*
 * Checks the stencil states HighlightStencil::For hands out per mask kind and nesting depth, and
 * how mask components choose their depth. The first tests compare the states field by field, then
 * a small software stencil, Screen, runs them to show what ends up visible. The last test builds a
 * real chain of nested mask objects and reads depth and material from the components.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "tests/support/LogCapture.h"
#include "world/highlight/HighlightMask.h"
#include "world/highlight/HighlightStencil.h"
#include "world/highlight/HighlightUIUnmask.h"

using campfire::eHighlightMaskKind;
using campfire::HighlightStencil;
using campfire::StencilMaterial;
using Compare = engine::render::StencilState::Compare;
using Op = engine::render::StencilState::Op;

namespace {

// A one-row stencil buffer and screen: which cells a draw colours, and what it leaves behind.
struct Screen {
    static constexpr int kCells = 10;
    std::array<int, kCells> stencil{};
    std::array<char, kCells> colour{};

    // Reference and stored value are both cut down by readMask first, and the reference stands on
    // the left of the comparison. With reference 7 and readMask 3 an Equal test compares 3 with
    // the value's two low bits, so 3 and 7 pass while 1 fails.
    bool Passes(const engine::render::StencilState& s, int value) const {
        const int ref = s.reference & s.readMask, v = value & s.readMask;
        switch (s.compare) {
            case Compare::Always: return true;
            case Compare::Never: return false;
            case Compare::Equal: return v == ref;
            case Compare::NotEqual: return v != ref;
            case Compare::Less: return ref < v;
            case Compare::LessEqual: return ref <= v;
            case Compare::Greater: return ref > v;
            case Compare::GreaterEqual: return ref >= v;
        }
        return false;
    }
    // Covers cells from up to but not including to. A cell that fails the test keeps both its
    // stencil value and its colour.
    void Draw(const StencilMaterial& m, int from, int to, char paint) {
        for (int i = from; i < to; ++i) {
            if (!Passes(m.stencil, stencil[static_cast<std::size_t>(i)])) continue;
            int& v = stencil[static_cast<std::size_t>(i)];
            // Replace and Zero are modelled; any other operation leaves the value as it was.
            const int written = m.stencil.pass == Op::Replace ? m.stencil.reference : m.stencil.pass == Op::Zero ? 0 : v;
            // Bits outside writeMask survive: writing 7 with writeMask 7 over a stored 3 gives 7,
            // and a bit above the mask would be untouched.
            v = (v & ~m.stencil.writeMask) | (written & m.stencil.writeMask);
            // Colour is separate from the stencil write, so a pass with colorWrite off still
            // changes the marks, which is all an unmask does.
            if (m.colorWrite) colour[static_cast<std::size_t>(i)] = paint;
        }
    }
    // A masked element: its graphic, its children's area, then the unmask over its area.
    void DrawMasked(eHighlightMaskKind kind, int from, int to, char paint) {
        // Depth 0 asks for the outermost states, the ones where the kinds differ from each other.
        const auto pair = HighlightStencil::For(kind, 0, true);
        Draw(pair->mask, from, to, paint);
        Draw(pair->unmask, from, to, paint);
    }
};

}  // namespace

TEST(HighlightStencilTest, OutermostStatesOfEachKind) {
    struct Case {
        eHighlightMaskKind kind;
        Op maskOp;
        Compare maskCompare;
        Op unmaskOp;
    };
    // Mask draws where no 1 is stored and zeroes its area afterwards. UIUnmask draws everywhere
    // and its unmask writes the 1 again, so its mark outlives it. Standard draws everywhere but
    // cleans up.
    for (const Case& c : {Case{eHighlightMaskKind::Mask, Op::Replace, Compare::NotEqual, Op::Zero},
                          Case{eHighlightMaskKind::UIUnmask, Op::Replace, Compare::Always, Op::Replace},
                          Case{eHighlightMaskKind::Standard, Op::Replace, Compare::Always, Op::Zero}}) {
        for (bool show : {true, false}) {
            const auto pair = HighlightStencil::For(c.kind, 0, show);
            ASSERT_TRUE(pair);
            EXPECT_TRUE(pair->mask.stencil.enabled);
            EXPECT_EQ(pair->mask.stencil.reference, 1);
            EXPECT_EQ(pair->mask.stencil.readMask, 0xFF);
            EXPECT_EQ(pair->mask.stencil.writeMask, 0xFF);
            EXPECT_EQ(pair->mask.stencil.pass, c.maskOp);
            EXPECT_EQ(pair->mask.stencil.compare, c.maskCompare);
            // Hiding the graphic turns off only its colour; the stencil fields have to be the same
            // for both values of show.
            EXPECT_EQ(pair->mask.colorWrite, show);
            EXPECT_EQ(pair->unmask.stencil.pass, c.unmaskOp);
            EXPECT_EQ(pair->unmask.stencil.compare, Compare::Always);
            EXPECT_EQ(pair->unmask.stencil.reference, 1);
            EXPECT_FALSE(pair->unmask.colorWrite);
        }
    }
}

TEST(HighlightStencilTest, NestedMasksOfEveryKindMatchThePlainMask) {
    // Starts at 1 because depth 0 has its own states per kind, tested above.
    for (int depth = 1; depth < HighlightStencil::kMaxDepth; ++depth) {
        const auto standard = HighlightStencil::For(eHighlightMaskKind::Standard, depth, true);
        ASSERT_TRUE(standard);
        // At depth 3 the bit is 8: the mask reads with 7, so it draws only where all three outer
        // levels are marked, and writes 15. Its unmask writes 7, taking away its own bit and
        // leaving the outer ones.
        const int bit = 1 << depth;
        EXPECT_EQ(standard->mask.stencil.reference, bit | (bit - 1));
        EXPECT_EQ(standard->mask.stencil.compare, Compare::Equal);
        EXPECT_EQ(standard->mask.stencil.readMask, bit - 1);
        EXPECT_EQ(standard->mask.stencil.writeMask, bit | (bit - 1));
        EXPECT_EQ(standard->unmask.stencil.reference, bit - 1);
        EXPECT_EQ(standard->unmask.stencil.pass, Op::Replace);
        for (auto kind : {eHighlightMaskKind::Mask, eHighlightMaskKind::UIUnmask}) {
            const auto pair = HighlightStencil::For(kind, depth, true);
            ASSERT_TRUE(pair);
            // Once nested, the two highlight kinds lose their special behaviour and act as an
            // ordinary mask.
            EXPECT_EQ(pair->mask, standard->mask);
            EXPECT_EQ(pair->unmask, standard->unmask);
        }
    }
}

TEST(HighlightStencilTest, AShadeDrawnAfterAHighlightedButtonLeavesAHole) {
    Screen s;
    // The button leaves 1 in cells 3 to 5. The shade then passes only in the other seven and
    // writes 1 there, and its unmask, which tests nothing, zeroes all ten.
    s.DrawMasked(eHighlightMaskKind::UIUnmask, 3, 6, 'B');  // the button
    s.DrawMasked(eHighlightMaskKind::Mask, 0, 10, 'S');     // the shade over everything
    EXPECT_EQ(std::string(s.colour.begin(), s.colour.end()), "SSSBBBSSSS");
    EXPECT_EQ(s.stencil, (std::array<int, 10>{})) << "the shade clears its whole area";

    Screen late;
    // Here the shade has already zeroed its area, so the button simply paints over it and leaves
    // its 1 behind.
    late.DrawMasked(eHighlightMaskKind::Mask, 0, 10, 'S');
    late.DrawMasked(eHighlightMaskKind::UIUnmask, 3, 6, 'B');
    EXPECT_EQ(std::string(late.colour.begin(), late.colour.end()), "SSSBBBSSSS") << "drawn on top, not cut out";
    EXPECT_EQ(late.stencil[4], 1) << "the button's mark stays for whatever shade comes next";
}

TEST(HighlightStencilTest, MasksCountEnabledMaskAncestorsAndTheNinthLevelDoesNotMask) {
    engine::Runtime rt(engine::RuntimeOptions{.contentRoot = std::filesystem::temp_directory_path(), .seed = 1, .workerThreads = 1});
    testsupport::LogCapture logs;
    std::vector<campfire::HighlightMaskBase*> masks;
    engine::SceneObject* parent = nullptr;
    // M0 to M8 are nested inside one another with the two kinds alternating, so both kinds have to
    // count towards the depth of the masks below them.
    for (int i = 0; i < 9; ++i) {
        auto& o = rt.Scenes().CreateObject("M" + std::to_string(i), parent);
        // The image is needed: a mask on an object without a graphic is off, as the end of this
        // test shows.
        o.AddComponent<engine::Image>();
        if (i % 2) masks.push_back(&o.AddComponent<campfire::HighlightUIUnmask>());
        else masks.push_back(&o.AddComponent<campfire::HighlightMask>());
        parent = &o;
    }
    rt.Tick(16'000);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(masks[static_cast<std::size_t>(i)]->StencilDepth(), i);
        EXPECT_TRUE(masks[static_cast<std::size_t>(i)]->GetModifiedMaterial().has_value()) << i;
    }
    // M8 has eight enabled masks above it, so its depth is 8, one past the deepest level that gets
    // a material.
    EXPECT_FALSE(masks[8]->GetModifiedMaterial().has_value());
    EXPECT_GE(logs.Count(engine::log::Level::Warning, "Attempting to use a stencil mask with depth > 8"), 1);

    // A disabled mask is not counted, and has no materials of its own.
    masks[0]->SetEnabled(false);
    EXPECT_FALSE(masks[0]->GetModifiedMaterial().has_value());
    // With M0 off, M8 has seven masks above it and fits again. The count follows the change
    // without another tick.
    EXPECT_EQ(masks[8]->StencilDepth(), 7);
    EXPECT_TRUE(masks[8]->GetModifiedMaterial().has_value());

    // A mask on an object with no graphic is off.
    auto& bare = rt.Scenes().CreateObject("Bare");
    auto& off = bare.AddComponent<campfire::HighlightMask>();
    EXPECT_FALSE(off.MaskEnabled());
    EXPECT_TRUE(off.IsRaycastLocationValid({-5000.f, -5000.f})) << "no rectangle: a bare mask does not swallow touches";
}
