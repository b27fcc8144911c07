/*
 * Registers widget component types by name, each with a function that copies template fields into
 * a new component. Values with public members are read straight into them, while those behind
 * getters and setters pass through a local. The names and field keys are the contract with the
 * templates, so renaming one here breaks the templates that use it.
 */
#include "ui/widgets/WidgetComponents.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiComponents.h"
#include "ui/scroll/LimitedScrollRect.h"
#include "ui/widgets/CustomFrameImage.h"
#include "ui/widgets/LabelTextDuplicate.h"
#include "ui/widgets/RewardListGrid.h"
#include "ui/widgets/ScrollRectMover.h"

namespace campfire {

void RegisterWidgetComponents(engine::ComponentRegistry& r) {
    r.Register<CustomFrameImage>("CustomFrameImage", [](CustomFrameImage& i, const engine::ComponentFields& f) {
        f.Read("color", i.color);
        f.Read("m_Frame", i.spriteName);  // the older name
        // Read after m_Frame, so m_Sprite has the last word when both are present.
        f.Read("m_Sprite", i.spriteName);
        f.Read("frameShading", i.frameShading);
        // Locals start from the component's current value, so that an absent field can leave the
        // default standing. For the type, 1 means sliced and every other number becomes simple.
        int type = static_cast<int>(i.type());
        f.Read("m_Type", type);
        i.SetType(type == 1 ? CustomFrameImage::Type::Sliced : CustomFrameImage::Type::Simple);
        bool b = i.preserveAspect();
        f.Read("m_PreserveAspect", b);
        i.SetPreserveAspect(b);
        // b is shared by two settings and must be loaded again here, or the aspect flag would
        // serve as the default for fillCenter.
        b = i.fillCenter();
        f.Read("m_FillCenter", b);
        i.SetFillCenter(b);
        float multiplier = i.pixelsPerUnitMultiplier();
        f.Read("m_PixelsPerUnitMultiplier", multiplier);
        i.SetPixelsPerUnitMultiplier(multiplier);
        f.Read("raycastTarget", i.raycastTarget);
    });
    r.Register<RewardListGrid>("RewardListGrid", [](RewardListGrid& g, const engine::ComponentFields& f) {
        f.Read("_cellSize", g._cellSize);
        f.Read("_spacing", g._spacing);
        f.Read("_maxSingleRowColumns", g._maxSingleRowColumns);
        f.Read("_maxMultiRow", g._maxMultiRow);
        std::vector<float> p;
        f.Read("padding", p);
        // A list that does not hold exactly four numbers is ignored and the existing padding
        // stays.
        if (p.size() == 4) g.padding = {p[0], p[1], p[2], p[3]};
    });
    r.Register<ScrollRectMover>("ScrollRectMover", [](ScrollRectMover& m, const engine::ComponentFields& f) {
        f.Read("needSkipAnimationByDrag", m.needSkipAnimationByDrag);
        // If this stays null, the mover's Awake looks for a scroll view on its own object.
        f.ReadRef("_scrollRect", m._scrollRect);
    });
    // Its limits come from the window that uses it (Init), not from the template.
    r.Register<LimitedScrollRect>("LimitedScrollRect", [](LimitedScrollRect& s, const engine::ComponentFields& f) {
        engine::UiComponents::ReadScrollRectFields(s, f);
    });
    r.Register<LabelTextDuplicate>("LabelTextDuplicate", [](LabelTextDuplicate& d, const engine::ComponentFields& f) {
        f.ReadRef("_sourceText", d._sourceText);
        f.ReadRef("_targetText", d._targetText);
    });
}

}  // namespace campfire
