#include "engine/ui/UiComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void UiComponents::Register(ComponentRegistry& r) {
    r.Register<RectTransform>("RectTransform", [](RectTransform& t, const ComponentFields& f) {
        f.Read("anchorMin", t.anchorMin);
        f.Read("anchorMax", t.anchorMax);
        f.Read("pivot", t.pivot);
        f.Read("anchoredPosition", t.anchoredPosition);
        f.Read("sizeDelta", t.sizeDelta);
    });
    r.Register<Canvas>("Canvas", [](Canvas& c, const ComponentFields& f) { f.Read("sortOrder", c.sortOrder); });
    r.Register<CanvasGroup>("CanvasGroup", [](CanvasGroup& g, const ComponentFields& f) { f.Read("alpha", g.alpha); });
    r.Register<Image>("Image", [](Image& i, const ComponentFields& f) { f.Read("color", i.color); });
    r.Register<Label>("Label", [](Label& l, const ComponentFields& f) {
        f.Read("text", l.text);
        f.Read("fontSize", l.fontSize);
        f.Read("color", l.color);
        f.Read("wrap", l.wrap);
        std::string align;
        f.Read("align", align);
        if (align == "left") l.align = Label::Align::Left;
        if (align == "right") l.align = Label::Align::Right;
    });
}

}  // namespace engine
