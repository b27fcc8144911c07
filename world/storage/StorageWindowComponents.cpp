/*
 * Binds storage window component types to the string names they are registered under, each with a
 * callback that copies named fields into the object's public members. Control passes from the
 * registry to a callback with one object and its fields, and the callback does nothing beyond that
 * reading. The quoted keys are independent of the C++ member names, so renaming a member leaves
 * its key as it was, and changing a key changes what is looked up.
 */
#include "world/storage/StorageWindowComponents.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "ui/buttons/UIButtonAnimator.h"
#include "ui/buttons/UIButtonComponent.h"
#include "world/storage/StorageNavBar.h"
#include "world/storage/StorageResourceInfoItem.h"
#include "world/storage/StorageSalesPanel.h"
#include "world/storage/StorageTab.h"
#include "world/storage/StorageWindow.h"

namespace campfire {

// The callbacks capture nothing, so they hold no reference to this call's locals and depend only
// on their two arguments.
void RegisterStorageWindowComponents(engine::ComponentRegistry& r) {
    r.Register<StorageWindow>("StorageWindow", [](StorageWindow& w, const engine::ComponentFields& f) {
        // StorageWindow starts these six pointers at nullptr, so they are null until this callback
        // has run.
        f.ReadRef("resourcesTab", w.resourcesTab);
        f.ReadRef("refinedTab", w.refinedTab);
        f.ReadRef("itemsTab", w.itemsTab);
        f.ReadRef("salesPanel", w.salesPanel);
        f.ReadRef("navBar", w.navBar);
        f.ReadRef("closeButton", w.closeButton);
    });
    r.Register<StorageTab>("StorageTab", [](StorageTab& t, const engine::ComponentFields& f) {
        f.Read("resourceSubtype", t.resourceSubtype);
        f.Read("rowTemplate", t.rowTemplate);
        f.ReadRef("content", t.content);
        f.ReadRef("panelRect", t.panelRect);
        // Read separately from the window's own salesPanel: filling one does not fill the other.
        f.ReadRef("salesPanel", t.salesPanel);
    });
    r.Register<StorageResourceInfoItem>("StorageResourceInfoItem", [](StorageResourceInfoItem& i, const engine::ComponentFields& f) {
        f.ReadRef("nameText", i.nameText);
        f.ReadRef("icon", i.icon);
        f.ReadRef("amountText", i.amountText);
        f.ReadRef("priceText", i.priceText);
        f.ReadRef("button", i.button);
        f.ReadObject("outline", i.outline);
        f.ReadObject("tutorialAnchor", i.tutorialAnchor);
    });
    r.Register<StorageSalesPanel>("StorageSalesPanel", [](StorageSalesPanel& p, const engine::ComponentFields& f) {
        f.ReadRef("amountText", p.amountText);
        f.ReadRef("incomeText", p.incomeText);
        f.ReadRef("slider", p.slider);
        f.ReadRef("sellButton", p.sellButton);
        f.ReadRef("buttonImage", p.buttonImage);
        f.ReadRef("buttonLabel", p.buttonLabel);
        f.ReadRef("buttonAnimator", p.buttonAnimator);
        f.ReadRef("coinsOrigin", p.coinsOrigin);
        f.Read("activeSprite", p.activeSprite);
        f.Read("inactiveSprite", p.inactiveSprite);
        f.Read("activeColor", p.activeColor);
        f.Read("inactiveColor", p.inactiveColor);
    });
    r.Register<StorageNavBar>("StorageNavBar", [](StorageNavBar& n, const engine::ComponentFields& f) {
        // The bar's keys are not spelled out here; ReadTabs receives the object and the fields and
        // does the reading.
        StorageNavBar::ReadTabs(n, f, 3);
    });
}

}  // namespace campfire
