/*
 * Ties the names that templates use to C++ component types and, where one is needed, supplies a
 * reader that copies template fields into the new component. The three canvases share ReadHolders
 * for the two holder objects of their base class; the two popup canvases then read their shading
 * on top of that. The animation strategies read their own fields directly.
 */
#include "ui/windows/WindowComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/windows/BottomWindowAnimationStrategy.h"
#include "ui/windows/FullScreenWindowAnimationStrategy.h"
#include "ui/windows/PopupAnimationStrategy.h"
#include "ui/windows/PopupsCanvas.h"
#include "ui/windows/UnderHudPopupsCanvas.h"
#include "ui/windows/WindowShadingClick.h"
#include "ui/windows/WindowsCanvas.h"
#include "ui/windows/WindowsManagerRootContext.h"

namespace campfire {

namespace {
// Takes the base type because both holders are members of BaseWindowsCanvas, so one reader serves
// the three layers. The strings must match the keys in the templates.
void ReadHolders(BaseWindowsCanvas& c, const engine::ComponentFields& f) {
    f.ReadObject("_activeWindows", c._activeWindows);
    f.ReadObject("_disabledWindows", c._disabledWindows);
}
}  // namespace

void RegisterWindowComponents(engine::ComponentRegistry& r) {
    r.Register<WindowsManagerRootContext>("WindowsManagerRootContext");
    r.Register<WindowsCanvas>("WindowsCanvas", [](WindowsCanvas& c, const engine::ComponentFields& f) { ReadHolders(c, f); });
    r.Register<PopupsCanvas>("PopupsCanvas", [](PopupsCanvas& c, const engine::ComponentFields& f) {
        ReadHolders(c, f);
        // ReadRef fills a member that refers to something, Read a plain value;
        // UnderHudPopupsCanvas repeats both lines for its own members.
        f.ReadRef("shading", c.shading);
        f.Read("shadingAlpha", c.shadingAlpha);
    });
    r.Register<UnderHudPopupsCanvas>("UnderHudPopupsCanvas", [](UnderHudPopupsCanvas& c, const engine::ComponentFields& f) {
        ReadHolders(c, f);
        f.ReadRef("shading", c.shading);
        f.Read("shadingAlpha", c.shadingAlpha);
    });
    // No reader is passed here; while canvas stays null, a click searches the parents.
    r.Register<WindowShadingClick>("WindowShadingClick");
    r.Register<PopupAnimationStrategy>("PopupAnimationStrategy", [](PopupAnimationStrategy& s, const engine::ComponentFields& f) {
        f.ReadObject("baseTransform", s.baseTransform);
        f.ReadRef("canvasGroup", s.canvasGroup);
    });
    r.Register<BottomWindowAnimationStrategy>(
        "BottomWindowAnimationStrategy",
        [](BottomWindowAnimationStrategy& s, const engine::ComponentFields& f) { f.ReadRef("_baseTransform", s._baseTransform); });
    r.Register<FullScreenWindowAnimationStrategy>(
        "FullScreenWindowAnimationStrategy", [](FullScreenWindowAnimationStrategy& s, const engine::ComponentFields& f) {
            f.ReadRef("contentTransform", s.contentTransform);
            f.Read("onlyFadeOnClose", s.onlyFadeOnClose);
        });
}

}  // namespace campfire
