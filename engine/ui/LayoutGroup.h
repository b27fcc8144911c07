#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Rect.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiScreen.h"

namespace engine {

class RectTransform;
class SceneObject;

// Minimum, preferred and flexible sizes of an element, canvas pixels (flexible: a weight).
struct LayoutSize {
    glm::vec2 min{0.f, 0.f};
    glm::vec2 preferred{0.f, 0.f};
    glm::vec2 flexible{0.f, 0.f};
};

// A component that knows how big its element wants to be (labels, images, layout groups).
class LayoutSizeSource {
public:
    virtual ~LayoutSizeSource() = default;
    virtual void GetLayoutSize(LayoutSize& size, const UiScreen& screen) const = 0;
};

// Overrides what the other components of its object report; a negative value keeps theirs.
// An ignored element is left where it is by its parent's layout group.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    glm::vec2 minSize{-1.f, -1.f};
    glm::vec2 preferredSize{-1.f, -1.f};
    glm::vec2 flexibleSize{-1.f, -1.f};
};

// Where a block sits in a larger rectangle. Rows top to bottom, columns left to right.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
glm::vec2 AnchorFraction(TextAnchor anchor);  // (0..1, 0..1), y down

struct Padding {
    float left = 0.f, right = 0.f, top = 0.f, bottom = 0.f;
};

class LayoutUtility {
public:
    // What an object reports, through its sources and its layout element.
    static LayoutSize SizeOf(const SceneObject& object, const UiScreen& screen);
    // Puts the element's rectangle at `rect` (canvas pixels relative to its parent's top-left):
    // anchors at the parent's top-left corner, the size and the position set.
    static void Place(RectTransform& child, const render::Rect& rect);
};

// Places its children inside its rectangle. Children that are inactive, have no rect
// transform or ignore layout are left alone.
class LayoutGroup : public Component, public LayoutSizeSource {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // `rect` is the group's own rectangle this frame (canvas pixels).
    virtual void Arrange(const render::Rect& rect, const UiScreen& screen) = 0;

protected:
    std::vector<RectTransform*> LayoutChildren() const;
};

// A row (horizontal) or column of children with spacing. With child control a child gets its
// preferred size (plus its share of the room left, by flexible weight or forced expansion);
// without it keeps its own size.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool reverseArrangement = false;

    void Arrange(const render::Rect& rect, const UiScreen& screen) override;
    void GetLayoutSize(LayoutSize& size, const UiScreen& screen) const override;

protected:
    explicit LinearLayoutGroup(int axis) : _axis(axis) {}

private:
    int _axis;  // 0 horizontal, 1 vertical
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

// Cells of one size, filled row by row from the top-left.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    glm::vec2 cellSize{100.f, 100.f};
    glm::vec2 spacing{0.f, 0.f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void Arrange(const render::Rect& rect, const UiScreen& screen) override;
    void GetLayoutSize(LayoutSize& size, const UiScreen& screen) const override;
    // Columns for `count` children in a rectangle this wide.
    int Columns(int count, float width) const;
};

// Sizes its own element to what its components report (a label's text, a group's children).
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit(RectTransform& rt, const render::Rect& parentRect, const UiScreen& screen) const;
};

}  // namespace engine
