/*
 * Tells the component registry how to fill the loading screen's components from serialised fields.
 * Each registration pairs a type name with a function that copies named fields into a component;
 * the names are plain strings, so renaming one here cuts it off from the data that uses it.
 */
#include "ui/loader/SceneLoaderComponents.h"

#include "ui/loader/SceneLoaderUI.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "ui/widgets/UIProgressBar.h"

namespace campfire {

void RegisterSceneLoaderComponents(engine::ComponentRegistry& r) {
    engine::UiComponents::Register(r);
    r.Register<UIProgressBar>("UIProgressBar", [](UIProgressBar& b, const engine::ComponentFields& f) {
        f.Read("color", b.color);
        f.Read("background", b.background);
        // Progress is reached through a getter and a setter, so it travels through a local.
        // Starting from the current value means p holds a valid number even if Read leaves it
        // alone.
        float p = b.Progress();
        f.Read("_progress", p);
        b.SetProgress(p);
        f.Read("_image", b._image);
        f.Read("_borderSizes", b._borderSizes);
        f.Read("_sliced", b._sliced);
        f.Read("_saveCorners", b._saveCorners);
    });
    r.Register<SceneLoaderUI>("SceneLoaderUI", [](SceneLoaderUI& ui, const engine::ComponentFields& f) {
        // SceneLoaderUI tests these pointers before using them, so a template may leave some
        // unset.
        f.ReadObject("_loaderHolder", ui._loaderHolder);
        f.ReadRef("_loaderHolderGroup", ui._loaderHolderGroup);
        f.ReadRef("_version", ui._version);
        f.ReadRef("_iconsHolder", ui._iconsHolder);
        f.ReadRef("_humanIcon", ui._humanIcon);
        f.ReadRef("_dinoIcon", ui._dinoIcon);
        f.ReadObject("_progressGroup", ui._progressGroup);
        f.ReadRef("_progressBar", ui._progressBar);
        f.ReadRef("_progressValue", ui._progressValue);
    });
}

}  // namespace campfire
