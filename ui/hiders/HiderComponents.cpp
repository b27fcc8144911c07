/*
 * Makes the hider family available to templates and binds the two signals that show or hide UI.
 * Each registration pairs a template name with a class and a reader that copies template fields
 * into the new component. Tutorials and sounds are written by name and turned into enum values
 * here; an unknown name costs a warning, not the component.
 */
#include "ui/hiders/HiderComponents.h"

#include <string>
#include <vector>

#include "core/contexts/GameBindings.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/hiders/HideHUDCanvas.h"
#include "ui/hiders/ShowGameplayUISignal.h"
#include "ui/hiders/ShowHUDItemsSignal.h"
#include "ui/hiders/UIButtonsHider.h"
#include "ui/hiders/UIHideActiveTutorialChecker.h"
#include "ui/hiders/UIHideCompletedTutorialChecker.h"
#include "ui/hiders/UIHideNavigationBarChecker.h"
#include "ui/hiders/UIHideOnOpenedWindowsChecker.h"
#include "ui/hiders/UIHider.h"
#include "ui/hiders/UIHiderFadeAnimation.h"
#include "ui/hiders/UIHiderRollAnimation.h"
#include "ui/hiders/UIHiderScaleAnimation.h"
#include "ui/hiders/UIHiderSoundFX.h"

namespace campfire {

namespace {

// A list of tutorials by name; an unknown name is logged and left out.
void ReadTutorials(const engine::ComponentFields& f, std::string_view key, std::vector<eTutorials>& out) {
    // Matches are appended in template order, and duplicates are kept. With one unknown name
    // between two known ones, out gains two entries and the log one warning.
    std::vector<std::string> names;
    f.Read(key, names);
    for (const auto& name : names) {
        if (auto t = EnumInfo<eTutorials>::FromName(name)) out.push_back(*t);
        else engine::log::Warning("HIDERS :: unknown tutorial \"" + name + "\" in " + std::string(key) + "; left out");
    }
}

}  // namespace

// HideHUDCanvas asks the injector for ShowHUDItemsSignal, so this binding has to be in place
// before such a view is injected.
void BindHiders(GameBindings& b) {
    b.Signal<ShowGameplayUISignal>();
    b.Signal<ShowHUDItemsSignal>();
}

void RegisterHiderComponents(engine::ComponentRegistry& r) {
    // Checkers are not listed in the template fields: UIHider collects them from its own object
    // and children in Awake. Only the animation and the effect are references, and either may be
    // missing.
    r.Register<UIHider>("UIHider", [](UIHider& c, const engine::ComponentFields& f) {
        f.ReadRef("_animator", c._animator);
        f.ReadRef("_fx", c._fx);
    });
    r.Register<UIHideActiveTutorialChecker>("UIHideActiveTutorialChecker",
                                            [](UIHideActiveTutorialChecker& c, const engine::ComponentFields& f) {
                                                ReadTutorials(f, "_tutorialBlacklist", c._tutorialBlacklist);
                                                // Matters only for tutorials that are also in the
                                                // blacklist, since completion of others is ignored
                                                // before this list is consulted.
                                                ReadTutorials(f, "_tutorialCompleteNotShowList", c._tutorialCompleteNotShowList);
                                            });
    r.Register<UIHideCompletedTutorialChecker>("UIHideCompletedTutorialChecker",
                                               [](UIHideCompletedTutorialChecker& c, const engine::ComponentFields& f) {
                                                   ReadTutorials(f, "_tutorialBlacklist", c._tutorialBlacklist);
                                               });
    // Has no fields to read, but still needs registering so that templates can name it.
    r.Register<UIHideNavigationBarChecker>("UIHideNavigationBarChecker", [](UIHideNavigationBarChecker&, const engine::ComponentFields&) {});
    r.Register<UIHideOnOpenedWindowsChecker>("UIHideOnOpenedWindowsChecker",
                                             [](UIHideOnOpenedWindowsChecker& c, const engine::ComponentFields& f) {
                                                 // Window names stay plain strings, so a misspelt one
                                                 // gives no warning here; it simply never matches an
                                                 // open window.
                                                 f.Read("_whitelist", c._whitelist);
                                             });
    r.Register<UIHiderFadeAnimation>("UIHiderFadeAnimation", [](UIHiderFadeAnimation& c, const engine::ComponentFields& f) {
        f.ReadRef("_canvasGroup", c._canvasGroup);
    });
    r.Register<UIHiderRollAnimation>("UIHiderRollAnimation", [](UIHiderRollAnimation& c, const engine::ComponentFields& f) {
        f.ReadRef("_target", c._target);
    });
    r.Register<UIHiderScaleAnimation>("UIHiderScaleAnimation", [](UIHiderScaleAnimation&, const engine::ComponentFields&) {});
    r.Register<UIHiderSoundFX>("UIHiderSoundFX", [](UIHiderSoundFX& c, const engine::ComponentFields& f) {
        // Read as text first, so that an absent or unknown name leaves the component's own default
        // sound untouched.
        std::string sound;
        f.Read("_sound", sound);
        if (!sound.empty()) {
            if (auto s = EnumInfo<eSoundType>::FromName(sound)) c._sound = *s;
            else engine::log::Warning("HIDERS :: unknown sound \"" + sound + "\"; the hider plays the default tap");
        }
    });
    r.Register<HideHUDCanvas>("HideHUDCanvas", [](HideHUDCanvas& c, const engine::ComponentFields& f) {
        // Null entries are tolerated, as ShowHUDItems skips them.
        f.ReadRefs("_hudCanvases", c._hudCanvases);
        ReadTutorials(f, "tutorialExceptions", c.tutorialExceptions);
    });
    r.Register<UIButtonsHider>("UIButtonsHider", [](UIButtonsHider&, const engine::ComponentFields&) {});
}

}  // namespace campfire
