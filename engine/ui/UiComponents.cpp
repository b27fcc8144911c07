/*
 * Binds the UI component types to the names and fields that templates use. Register gives the
 * registry a name for each type and, where there is something to read, a function that copies
 * fields into a component. Enumerations go through ReadChoice, while padding, alignment and the
 * linear layout fields have helpers shared by the layout groups. The field names here are what
 * templates spell out, so renaming one means changing the templates as well.
 */
#include "engine/ui/UiComponents.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Typewriter.h"
#include "engine/ui/UiParticleSystem.h"
#include "engine/ui/WorldTapTarget.h"

namespace engine {
namespace {

// An enumeration written by name in templates; an unknown name keeps the default.
template <class E>
void ReadChoice(const ComponentFields& f, std::string_view key, std::initializer_list<std::pair<const char*, E>> names, E& out) {
    // A missing field is normal and returns without a warning; only a name that is present but not
    // in the list is logged. The match is exact, so for imageType "sliced" is accepted while
    // "Sliced" is logged and leaves the value alone.
    if (!f.Has(key)) return;
    std::string name;
    f.Read(key, name);
    for (const auto& [n, value] : names)
        if (name == n) {
            out = value;
            return;
        }
    log::Warning("ASSETS :: \"" + name + "\" is not a value of " + std::string(key) + "; the default is kept");
}

// Takes exactly four numbers: [8, 8, 4, 2] pads 8 left and right, 4 on top and 2 at the bottom. A
// list of another length changes nothing and logs nothing. The order is not that of sprite
// borders, which run left, bottom, right, top.
void ReadPadding(const ComponentFields& f, Padding& p) {
    std::vector<float> v;
    f.Read("padding", v);  // left, right, top, bottom
    if (v.size() == 4) p = {v[0], v[1], v[2], v[3]};
}

// The names put the vertical place first and the horizontal second, as in "lowerLeft". Linear and
// grid groups both read them here, so they accept the same nine.
void ReadAlignment(const ComponentFields& f, TextAnchor& a) {
    using T = TextAnchor;
    ReadChoice<T>(f, "childAlignment",
                  {{"upperLeft", T::UpperLeft}, {"upperCenter", T::UpperCenter}, {"upperRight", T::UpperRight},
                   {"middleLeft", T::MiddleLeft}, {"middleCenter", T::MiddleCenter}, {"middleRight", T::MiddleRight},
                   {"lowerLeft", T::LowerLeft}, {"lowerCenter", T::LowerCenter}, {"lowerRight", T::LowerRight}},
                  a);
}

// Takes the common base of the horizontal and vertical groups, so a field added here reaches both.
// The grid has its own reader and does not pass through this one.
void ReadLinear(LinearLayoutGroup& g, const ComponentFields& f) {
    ReadPadding(f, g.padding);
    ReadAlignment(f, g.childAlignment);
    f.Read("spacing", g.spacing);
    f.Read("childControlWidth", g.childControlWidth);
    f.Read("childControlHeight", g.childControlHeight);
    f.Read("childForceExpandWidth", g.childForceExpandWidth);
    f.Read("childForceExpandHeight", g.childForceExpandHeight);
    f.Read("reverseArrangement", g.reverseArrangement);
}

}  // namespace

// The string is the component's name in templates, and the function after it fills in a component
// that already holds its defaults. Readers assign only plain members or call a setter, so a field
// left out of a template keeps the default from the class.
void UiComponents::Register(ComponentRegistry& r) {
    r.Register<RectTransform>("RectTransform", [](RectTransform& t, const ComponentFields& f) {
        f.Read("anchorMin", t.anchorMin);
        f.Read("anchorMax", t.anchorMax);
        f.Read("pivot", t.pivot);
        f.Read("anchoredPosition", t.anchoredPosition);
        f.Read("sizeDelta", t.sizeDelta);
    });
    r.Register<WorldTapTarget>("WorldTapTarget");
    // It has no fields because its presence is what counts: a canvas that overrides sorting below
    // another canvas takes touches only when this component is on its object. UiWalker::Walk makes
    // that check.
    r.Register<GraphicRaycaster>("GraphicRaycaster");
    r.Register<Canvas>("Canvas", [](Canvas& c, const ComponentFields& f) {
        f.Read("sortOrder", c.sortOrder);
        f.Read("sortingLayer", c.sortingLayer);
        f.Read("overrideSorting", c.overrideSorting);
        // The mode also decides the drawing order before layer and sort order are compared: world
        // canvases come first, then camera ones, then overlays. An overlay with sortOrder 0 is
        // therefore drawn above a camera canvas with sortOrder 100.
        ReadChoice<CanvasRenderMode>(f, "renderMode",
                                     {{"overlay", CanvasRenderMode::ScreenSpaceOverlay},
                                      {"camera", CanvasRenderMode::ScreenSpaceCamera},
                                      {"world", CanvasRenderMode::WorldSpace}},
                                     c.renderMode);
        // Matters for world canvases. When the topmost canvas is a screen-space one, the walker
        // overwrites its size with that of the screen.
        f.Read("size", c.size);
        f.Read("referenceDistance", c.referenceDistance);
        // Zero turns scaling by distance off, and everything unusable becomes zero. The negated
        // comparison catches not-a-number along with zero and negatives; the second test catches
        // infinity, which would otherwise pin the canvas to the largest distance scale.
        if (!(c.referenceDistance > 0.f) || !std::isfinite(c.referenceDistance)) c.referenceDistance = 0.f;
    });
    // The walker combines these down the tree: alpha multiplies and the two flags must hold in
    // every group. An alpha of 0.5 inside a group of 0.5 shows at 0.25; with ignoreParentGroups it
    // shows at 0.5, and the group's own flags replace the inherited ones.
    r.Register<CanvasGroup>("CanvasGroup", [](CanvasGroup& g, const ComponentFields& f) {
        f.Read("alpha", g.alpha);
        f.Read("interactable", g.interactable);
        f.Read("blocksRaycasts", g.blocksRaycasts);
        f.Read("ignoreParentGroups", g.ignoreParentGroups);
    });
    r.Register<Image>("Image", [](Image& i, const ComponentFields& f) {
        f.Read("color", i.color);
        f.Read("sprite", i.sprite);
        // The touch walk collects only graphics with this set, so an image without it lets a press
        // through to whatever target lies behind.
        f.Read("raycastTarget", i.raycastTarget);
        ReadChoice<Image::Type>(f, "imageType", {{"simple", Image::Type::Simple}, {"sliced", Image::Type::Sliced}, {"filled", Image::Type::Filled}},
                                i.type);
        ReadChoice<Image::FillMethod>(f, "fillMethod",
                                      {{"horizontal", Image::FillMethod::Horizontal},
                                       {"vertical", Image::FillMethod::Vertical},
                                       {"radial90", Image::FillMethod::Radial90},
                                       {"radial180", Image::FillMethod::Radial180},
                                       {"radial360", Image::FillMethod::Radial360}},
                                      i.fillMethod);
        f.Read("fillOrigin", i.fillOrigin);
        f.Read("fillAmount", i.fillAmount);
        f.Read("fillClockwise", i.fillClockwise);
        f.Read("fillCenter", i.fillCenter);
        f.Read("preserveAspect", i.preserveAspect);
        f.Read("pixelsPerUnitMultiplier", i.pixelsPerUnitMultiplier);
    });
    r.Register<RawImage>("RawImage", [](RawImage& i, const ComponentFields& f) {
        f.Read("color", i.color);
        f.Read("texture", i.texture);
        f.Read("raycastTarget", i.raycastTarget);
        std::vector<float> uv;
        f.Read("uvRect", uv);
        // The four numbers are handed over in the order written. With any other count the default
        // rectangle stays, without a warning.
        if (uv.size() == 4) i.uvRect = {uv[0], uv[1], uv[2], uv[3]};
    });
    r.Register<Label>("Label", [](Label& l, const ComponentFields& f) {
        f.Read("text", l.text);
        f.Read("fontSize", l.fontSize);
        f.Read("color", l.color);
        f.Read("wrap", l.wrap);
        f.Read("richText", l.richText);
        f.Read("raycastTarget", l.raycastTarget);
        // A Typewriter on the same object takes this over: it sets 0 when it starts and -1 when it
        // ends, so the template's limit lasts only until the first reveal.
        f.Read("maxVisibleCharacters", l.maxVisibleCharacters);
        std::string align;
        f.Read("align", align);
        // Only these two words change the alignment. Anything else leaves it as it was and, unlike
        // verticalAlign below, is not logged.
        if (align == "left") l.align = Label::Align::Left;
        if (align == "right") l.align = Label::Align::Right;
        ReadChoice<Label::VerticalAlign>(f, "verticalAlign",
                                         {{"top", Label::VerticalAlign::Top},
                                          {"middle", Label::VerticalAlign::Middle},
                                          {"bottom", Label::VerticalAlign::Bottom}},
                                         l.verticalAlign);
    });
    r.Register<Typewriter>("Typewriter", [](Typewriter& t, const ComponentFields& f) {
        f.Read("charactersPerSecond", t.charactersPerSecond);
        f.Read("unscaledTime", t.unscaledTime);
        f.Read("playOnEnable", t.playOnEnable);
    });
    // Passes its own reader directly, since that one also reads the fields of the particle system
    // it is built on.
    r.Register<UiParticleSystem>("UiParticleSystem", UiParticleSystem::ReadFields);
    // There is nothing to read: the walker clips to the element's own rectangle as it stands on
    // the screen.
    r.Register<RectMask>("RectMask", [](RectMask&, const ComponentFields&) {});
    r.Register<LayoutElement>("LayoutElement", [](LayoutElement& e, const ComponentFields& f) {
        f.Read("ignoreLayout", e.ignoreLayout);
        f.Read("minSize", e.minSize);
        f.Read("preferredSize", e.preferredSize);
        f.Read("flexibleSize", e.flexibleSize);
    });
    r.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup", [](HorizontalLayoutGroup& g, const ComponentFields& f) { ReadLinear(g, f); });
    r.Register<VerticalLayoutGroup>("VerticalLayoutGroup", [](VerticalLayoutGroup& g, const ComponentFields& f) { ReadLinear(g, f); });
    // Spacing is read here rather than in a shared helper, because only padding and alignment are
    // common to the grid and the linear groups.
    r.Register<GridLayoutGroup>("GridLayoutGroup", [](GridLayoutGroup& g, const ComponentFields& f) {
        ReadPadding(f, g.padding);
        ReadAlignment(f, g.childAlignment);
        f.Read("cellSize", g.cellSize);
        f.Read("spacing", g.spacing);
        ReadChoice<GridLayoutGroup::Constraint>(f, "constraint",
                                                {{"flexible", GridLayoutGroup::Constraint::Flexible},
                                                 {"fixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
                                                 {"fixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}},
                                                g.constraint);
        f.Read("constraintCount", g.constraintCount);
    });
    r.Register<ContentSizeFitter>("ContentSizeFitter", [](ContentSizeFitter& c, const ComponentFields& f) {
        using M = ContentSizeFitter::FitMode;
        // Both axes share one list, kept in a named variable so that its entries live until the
        // second call. The template words are shorter than the enumerators: "min" stands for
        // MinSize and "preferred" for PreferredSize.
        const std::initializer_list<std::pair<const char*, M>> modes = {
            {"unconstrained", M::Unconstrained}, {"min", M::MinSize}, {"preferred", M::PreferredSize}};
        ReadChoice<M>(f, "horizontalFit", modes, c.horizontalFit);
        ReadChoice<M>(f, "verticalFit", modes, c.verticalFit);
    });
    r.Register<Slider>("Slider", [](Slider& s, const ComponentFields& f) {
        f.Read("minValue", s.minValue);
        f.Read("maxValue", s.maxValue);
        f.Read("wholeNumbers", s.wholeNumbers);
        // The range and the whole-number flag are read first, so they are in place when the setter
        // runs. Starting from the current value means the setter is called even when the template
        // gives none, and going through it without notifying keeps loading from looking like a
        // user's change.
        float value = s.Value();
        f.Read("value", value);
        s.SetValueWithoutNotify(value);
        f.Read("interactable", s.interactable);
        ReadChoice<Slider::Direction>(f, "direction",
                                      {{"leftToRight", Slider::Direction::LeftToRight},
                                       {"rightToLeft", Slider::Direction::RightToLeft},
                                       {"bottomToTop", Slider::Direction::BottomToTop},
                                       {"topToBottom", Slider::Direction::TopToBottom}},
                                      s.direction);
        f.ReadRef("fillRect", s.fillRect);
        f.ReadRef("handleRect", s.handleRect);
    });
    r.Register<ScrollRect>("ScrollRect", [](ScrollRect& s, const ComponentFields& f) { ReadScrollRectFields(s, f); });
}

// The registered ScrollRect reader only forwards here, so a field added in this place reaches
// plain scroll views and every type whose reader calls this. A reader for a derived type can call
// it first and then read its own fields.
void UiComponents::ReadScrollRectFields(ScrollRect& s, const ComponentFields& f) {
    f.ReadRef("content", s.content);
    f.ReadRef("viewport", s.viewport);
    f.Read("horizontal", s.horizontal);
    f.Read("vertical", s.vertical);
    ReadChoice<ScrollRect::MovementType>(f, "movementType",
                                         {{"unrestricted", ScrollRect::MovementType::Unrestricted},
                                          {"elastic", ScrollRect::MovementType::Elastic},
                                          {"clamped", ScrollRect::MovementType::Clamped}},
                                         s.movementType);
    f.Read("elasticity", s.elasticity);
    f.Read("inertia", s.inertia);
    f.Read("decelerationRate", s.decelerationRate);
}

}  // namespace engine
