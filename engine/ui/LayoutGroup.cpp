/*
 * Measures UI elements and places the children of rows, columns and grids. Sizes flow upward:
 * SizeOf merges what an object's components report, and a row or column asks SizeOf about the
 * children it controls, so nested groups are measured recursively. Rectangles flow downward:
 * Arrange works out one per child and Place writes it into the child's RectTransform. A parent
 * therefore has to be arranged before a group nested in it. On an uncontrolled axis of a row or
 * column, sizeDelta is read and written back unchanged, so arranging again gives the same result.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

glm::vec2 AnchorFraction(TextAnchor anchor) {
    // Relies on the enum's row-by-row order: MiddleRight is 5, so 5 % 3 = 2 gives x 1 and 5 / 3 =
    // 1 gives y 0.5.
    const int i = static_cast<int>(anchor);
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

LayoutSize LayoutUtility::SizeOf(const SceneObject& object, const UiScreen& screen) {
    LayoutSize size;
    for (std::size_t i = 0, n = object.Components().size(); i < n; ++i) {
        const auto* source = object.ComponentAs<const LayoutSizeSource>(i);
        if (!source || !object.Components()[i]->Enabled()) continue;
        LayoutSize s;
        source->GetLayoutSize(s, screen);
        // Sources are merged by the larger value on each axis, not added: 80 x 20 from one and 50
        // x 50 from another give 80 x 50.
        size.min = glm::max(size.min, s.min);
        size.preferred = glm::max(size.preferred, s.preferred);
        size.flexible = glm::max(size.flexible, s.flexible);
    }
    // Applied after the merge, so the element can also lower a size, which taking the maximum
    // could not do.
    if (const auto* e = object.GetComponent<LayoutElement>(); e && e->Enabled()) {
        for (int a = 0; a < 2; ++a) {
            if (e->minSize[a] >= 0.f) size.min[a] = e->minSize[a];
            if (e->preferredSize[a] >= 0.f) size.preferred[a] = e->preferredSize[a];
            if (e->flexibleSize[a] >= 0.f) size.flexible[a] = e->flexibleSize[a];
        }
    }
    // Keeps preferred at or above min, which the squeeze in Arrange needs for its slack never to
    // be negative. A minSize of 60 over a reported 40 makes preferred 60.
    size.preferred = glm::max(size.preferred, size.min);
    return size;
}

void LayoutUtility::Place(RectTransform& child, const render::Rect& rect) {
    child.anchorMin = child.anchorMax = {0.f, 0.f};
    child.sizeDelta = {rect.w, rect.h};
    // With both anchors at the parent's corner, RectIn subtracts pivot * size again, so it is
    // added here. For x 10, width 100 and pivot 0.5 this stores 60, and 60 - 50 gives back 10.
    child.anchoredPosition = glm::vec2{rect.x, rect.y} + child.pivot * child.sizeDelta;
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    const SceneObject& o = Object();
    for (std::size_t i = 0; i < o.ChildCount(); ++i) {
        SceneObject& child = o.Child(i);
        if (!child.ActiveSelf()) continue;
        auto* rt = child.GetComponent<RectTransform>();
        if (!rt) continue;
        // A disabled layout element does not exclude its child, even with ignoreLayout set.
        if (const auto* e = child.GetComponent<LayoutElement>(); e && e->Enabled() && e->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

namespace {

struct ChildSizes {
    float min = 0.f, preferred = 0.f, flexible = 0.f;
};

// One child's sizes on one axis: its reported ones when the group controls that axis,
// else its own current size.
ChildSizes SizesOn(RectTransform& rt, int axis, bool control, const UiScreen& screen) {
    if (!control) {
        const float s = rt.sizeDelta[axis];  // driven children have point anchors
        // Equal min and preferred leave no slack, and a flexible of 0 takes no share, so such a
        // child keeps its size.
        return {s, s, 0.f};
    }
    const LayoutSize size = LayoutUtility::SizeOf(rt.Object(), screen);
    return {size.min[axis], size.preferred[axis], size.flexible[axis]};
}

float PaddingStart(const Padding& p, int axis) { return axis == 0 ? p.left : p.top; }
float PaddingSum(const Padding& p, int axis) { return axis == 0 ? p.left + p.right : p.top + p.bottom; }

}  // namespace

void LinearLayoutGroup::Arrange(const render::Rect& rect, const UiScreen& screen) {
    auto children = LayoutChildren();
    if (children.empty()) return;
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    const int main = _axis, cross = 1 - _axis;
    const glm::vec2 size{rect.w, rect.h};
    const float innerMain = std::max(0.f, size[main] - PaddingSum(padding, main));
    const float innerCross = std::max(0.f, size[cross] - PaddingSum(padding, cross));
    const bool controlMain = main == 0 ? childControlWidth : childControlHeight;
    const bool controlCross = cross == 0 ? childControlWidth : childControlHeight;
    const bool expandMain = main == 0 ? childForceExpandWidth : childForceExpandHeight;
    const bool expandCross = cross == 0 ? childForceExpandWidth : childForceExpandHeight;

    std::vector<ChildSizes> sizes;
    sizes.reserve(children.size());
    // The gaps count as fixed length; the early return for no children keeps size() - 1 from
    // wrapping round.
    float total = spacing * static_cast<float>(children.size() - 1);
    float flexTotal = 0.f;
    for (RectTransform* rt : children) {
        ChildSizes s = SizesOn(*rt, main, controlMain, screen);
        // Forced expansion gives a weight of at least 1, so children with no weight of their own
        // share equally while larger weights still count for more.
        if (controlMain && expandMain) s.flexible = std::max(s.flexible, 1.f);
        total += s.preferred;
        flexTotal += s.flexible;
        sizes.push_back(s);
    }
    const float room = innerMain - total;
    // Flexible children share the room left; without any the block is aligned in it.
    float pos = PaddingStart(padding, main);
    // When flexible children take up the room there is none left to align in. Negative room counts
    // as 0, so an overflowing block starts at the padding and runs out past the end.
    if (!(room > 0.f && flexTotal > 0.f && controlMain)) pos += std::max(0.f, room) * AnchorFraction(childAlignment)[main];

    const float alignCross = AnchorFraction(childAlignment)[cross];
    for (std::size_t i = 0; i < children.size(); ++i) {
        float length = sizes[i].preferred;
        // Preferred sizes 100 and 50 with a gap of 10 in 200 leave 40; weights 1 and 3 make them
        // 110 and 80, which fill the 200 with the gap.
        if (controlMain && room > 0.f && flexTotal > 0.f) length += room * sizes[i].flexible / flexTotal;
        if (controlMain && room < 0.f) {
            // Squeeze towards the minimum sizes before overflowing.
            const float slack = sizes[i].preferred - sizes[i].min;
            float slackTotal = 0.f;
            for (const ChildSizes& s : sizes) slackTotal += s.preferred - s.min;
            // Each child gives up length in proportion to its slack. The same two in 120 lack 40;
            // with minimums 80 and 20 the slacks are 20 and 30, so they shrink by 16 and 24 to 84
            // and 26. Capping at slackTotal stops them at their minimums, and the rest overflows.
            if (slackTotal > 0.f) length -= std::min(-room, slackTotal) * slack / slackTotal;
        }
        float thickness;
        if (controlCross) {
            const ChildSizes c = SizesOn(*children[i], cross, true, screen);
            thickness = expandCross || c.flexible > 0.f ? innerCross : std::min(c.preferred, innerCross);
            // The minimum comes last and wins over the inner size, so a child may be thicker than
            // the group.
            thickness = std::max(thickness, c.min);
        } else {
            thickness = children[i]->sizeDelta[cross];
        }
        glm::vec2 at{0.f, 0.f}, extent{0.f, 0.f};
        at[main] = pos;
        // Not clamped, unlike the main axis: a child too thick for the group sticks out equally on
        // both sides when centred.
        at[cross] = PaddingStart(padding, cross) + (innerCross - thickness) * alignCross;
        extent[main] = length;
        extent[cross] = thickness;
        LayoutUtility::Place(*children[i], {at.x, at.y, extent.x, extent.y});
        pos += length + spacing;
    }
}

void LinearLayoutGroup::GetLayoutSize(LayoutSize& size, const UiScreen& screen) const {
    const auto children = LayoutChildren();
    const int main = _axis, cross = 1 - _axis;
    const bool controlMain = main == 0 ? childControlWidth : childControlHeight;
    const bool controlCross = cross == 0 ? childControlWidth : childControlHeight;
    float mainMin = 0.f, mainPref = 0.f, crossMin = 0.f, crossPref = 0.f;
    for (RectTransform* rt : children) {
        const ChildSizes m = SizesOn(*rt, main, controlMain, screen);
        const ChildSizes c = SizesOn(*rt, cross, controlCross, screen);
        // Lengths add up along the main axis, while across it the largest child decides.
        mainMin += m.min;
        mainPref += m.preferred;
        crossMin = std::max(crossMin, c.min);
        crossPref = std::max(crossPref, c.preferred);
    }
    const float gaps = children.empty() ? 0.f : spacing * static_cast<float>(children.size() - 1);
    size.min[main] = mainMin + gaps + PaddingSum(padding, main);
    size.preferred[main] = mainPref + gaps + PaddingSum(padding, main);
    size.min[cross] = crossMin + PaddingSum(padding, cross);
    size.preferred[cross] = crossPref + PaddingSum(padding, cross);
}

int GridLayoutGroup::Columns(int count, float width) const {
    // Also keeps the clamp below valid, since its upper bound must not be less than 1.
    if (count <= 0) return 1;
    switch (constraint) {
        case Constraint::FixedColumnCount: return std::max(1, constraintCount);
        case Constraint::FixedRowCount: {
            const int rows = std::max(1, constraintCount);
            // Rounds up, so the row count is a limit rather than a promise: 7 children in 3 rows
            // need 3 columns, but 4 children get 2 columns and fill just 2 rows.
            return std::max(1, (count + rows - 1) / rows);
        }
        case Constraint::Flexible: break;
    }
    const float pitch = cellSize.x + spacing.x;
    if (pitch <= 0.f) return count;
    const float inner = width - padding.left - padding.right;
    // The last column needs no gap after it, hence the extra spacing: 320 inside with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. The small addition keeps rounding from losing a column
    // that fits exactly.
    return std::clamp(static_cast<int>(std::floor((inner + spacing.x + 0.001f) / pitch)), 1, count);
}

void GridLayoutGroup::Arrange(const render::Rect& rect, const UiScreen&) {
    const auto children = LayoutChildren();
    if (children.empty()) return;
    const int n = static_cast<int>(children.size());
    const int columns = Columns(n, rect.w);
    const int rows = (n + columns - 1) / columns;
    // The block is only as wide as the columns in use, so 2 children in a grid of 4 columns are
    // aligned as a pair. A short last row starts at the block's left edge.
    const glm::vec2 block{static_cast<float>(std::min(n, columns)) * (cellSize.x + spacing.x) - spacing.x,
                          static_cast<float>(rows) * (cellSize.y + spacing.y) - spacing.y};
    const glm::vec2 inner{rect.w - padding.left - padding.right, rect.h - padding.top - padding.bottom};
    const glm::vec2 align = AnchorFraction(childAlignment);
    const glm::vec2 start{padding.left + (inner.x - block.x) * align.x, padding.top + (inner.y - block.y) * align.y};
    for (int i = 0; i < n; ++i) {
        const float x = start.x + static_cast<float>(i % columns) * (cellSize.x + spacing.x);
        const float y = start.y + static_cast<float>(i / columns) * (cellSize.y + spacing.y);
        LayoutUtility::Place(*children[static_cast<std::size_t>(i)], {x, y, cellSize.x, cellSize.y});
    }
}

void GridLayoutGroup::GetLayoutSize(LayoutSize& size, const UiScreen&) const {
    const int n = static_cast<int>(LayoutChildren().size());
    int columns = 1;
    // No width is known while measuring, so a roughly square grid is assumed: 5 children give 3
    // columns and 2 rows. Arrange may choose another count from the real width.
    if (constraint == Constraint::Flexible) columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
    else columns = Columns(n, 0.f);
    const int rows = n == 0 ? 0 : (n + columns - 1) / columns;
    const int shown = std::min(n, columns);
    // Without children no trailing gap is taken off, and the size is the padding alone.
    size.min = size.preferred = {
        static_cast<float>(shown) * (cellSize.x + spacing.x) - (shown ? spacing.x : 0.f) + padding.left + padding.right,
        static_cast<float>(rows) * (cellSize.y + spacing.y) - (rows ? spacing.y : 0.f) + padding.top + padding.bottom};
}

void ContentSizeFitter::Fit(RectTransform& rt, const render::Rect& parentRect, const UiScreen& screen) const {
    if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return;
    const LayoutSize size = LayoutUtility::SizeOf(Object(), screen);
    const glm::vec2 parentSize{parentRect.w, parentRect.h};
    const FitMode modes[2] = {horizontalFit, verticalFit};
    for (int a = 0; a < 2; ++a) {
        if (modes[a] == FitMode::Unconstrained) continue;
        const float wanted = modes[a] == FitMode::MinSize ? size.min[a] : size.preferred[a];
        // Solves RectIn's size formula for sizeDelta. Anchors 0 to 1 in a parent 300 wide already
        // span 300, so a wanted 120 stores -180; with point anchors the wanted size is stored as
        // it is.
        rt.sizeDelta[a] = wanted - (rt.anchorMax[a] - rt.anchorMin[a]) * parentSize[a];
    }
}

}  // namespace engine
