/*
 * Chooses the stencil states for a mask from its nesting depth and kind. Each level owns one bit
 * of the 8-bit stencil, and the kind matters only at depth 0.
 */
#include "world/highlight/HighlightStencil.h"

#include "engine/log/Log.h"

namespace campfire {

std::optional<HighlightStencilPair> HighlightStencil::For(eHighlightMaskKind kind, int depth, bool showMaskGraphic) {
    using Compare = engine::render::StencilState::Compare;
    using Op = engine::render::StencilState::Op;
    // At depth 8 the bit would be 256, which does not fit the 8-bit masks.
    if (depth >= kMaxDepth) {
        engine::log::Warning("Attempting to use a stencil mask with depth > 8");
        return std::nullopt;
    }
    if (depth < 0) depth = 0;
    auto state = [](int reference, Op op, Compare compare, int read, int write) {
        engine::render::StencilState s;
        s.enabled = true;
        s.reference = reference;
        s.pass = op;
        s.compare = compare;
        s.readMask = static_cast<std::uint8_t>(read);
        s.writeMask = static_cast<std::uint8_t>(write);
        return s;
    };
    HighlightStencilPair pair;
    pair.mask.colorWrite = showMaskGraphic;
    pair.unmask.colorWrite = false;
    if (depth > 0) {
        // Nested: every kind behaves as the plain mask.
        const int bit = 1 << depth;
        // At depth 2 the bit is 4: the mask draws where the low bits equal 3 and writes 7, and the
        // unmask finds the same pixels and writes 3 back, clearing only bit 4.
        pair.mask.stencil = state(bit | (bit - 1), Op::Replace, Compare::Equal, bit - 1, bit | (bit - 1));
        pair.unmask.stencil = state(bit - 1, Op::Replace, Compare::Equal, bit - 1, bit | (bit - 1));
        return pair;
    }
    switch (kind) {
        case eHighlightMaskKind::Mask:
            // Pixels already marked 1 are skipped. The unmask zeroes the whole area, including
            // marks that highlighted elements left under the shade.
            pair.mask.stencil = state(1, Op::Replace, Compare::NotEqual, 0xFF, 0xFF);
            pair.unmask.stencil = state(1, Op::Zero, Compare::Always, 0xFF, 0xFF);
            break;
        case eHighlightMaskKind::UIUnmask:
            pair.mask.stencil = state(1, Op::Replace, Compare::Always, 0xFF, 0xFF);
            // Writes 1 again instead of zero, so the mark outlives the element.
            pair.unmask.stencil = state(1, Op::Replace, Compare::Always, 0xFF, 0xFF);
            break;
        case eHighlightMaskKind::Standard:
            pair.mask.stencil = state(1, Op::Replace, Compare::Always, 0xFF, 0xFF);
            pair.unmask.stencil = state(1, Op::Zero, Compare::Always, 0xFF, 0xFF);
            break;
    }
    return pair;
}

}  // namespace campfire
