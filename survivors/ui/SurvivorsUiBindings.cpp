/*
 * Tells the component registry how to fill each survivor UI component from its stored fields.
 * Every registration pairs a type name with a C++ class, and all but one add a reader that copies
 * named fields into the component's public members. The readers are lambdas without captures, so
 * they keep no state between components. BindSurvivorsUi is the single entry point and runs the
 * three groups: management, roster and upgrade. The quoted names are the link to the data, and the
 * compiler does not check them against the members.
 */
#include "survivors/ui/SurvivorsUiBindings.h"

#include <string>

#include "core/contexts/GameBindings.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiParticleSystem.h"
#include "survivors/ui/ManagementNavBar.h"
#include "ui/tutorial/TutorialButtonsHandler.h"
#include "survivors/ui/ManagementWindow.h"
#include "survivors/ui/SkillProgressItem.h"
#include "survivors/ui/SurvivorAbilityItem.h"
#include "survivors/ui/SurvivorCard.h"
#include "survivors/ui/SurvivorLockedCard.h"
#include "survivors/ui/SurvivorStatsPanel.h"
#include "survivors/ui/SurvivorUpgradePopup.h"
#include "survivors/ui/SurvivorUpgradeWindow.h"
#include "survivors/ui/SurvivorsButton.h"
#include "survivors/ui/SurvivorsTab.h"
#include "survivors/ui/SurvivorsWindow.h"
#include "ui/buttons/UIButtonActiveVisual.h"
#include "ui/widgets/UIProgressBar.h"
#include "survivors/ui/ResourceInfoItem.h"
#include "survivors/ui/ResourceLockedInfoItem.h"
#include "survivors/ui/ResourceSurvivorSlot.h"
#include "survivors/ui/ResourcesTab.h"
#include "survivors/ui/SurvivorAssignCard.h"
#include "survivors/ui/SurvivorAssignCardSlot.h"
#include "survivors/ui/SurvivorResourceCard.h"
#include "survivors/ui/SurvivorsAssignPanel.h"
#include "ui/buttons/UIButtonComponent.h"

namespace campfire {

namespace {

// Reads the fields shared by the cards derived from SurvivorBaseCard. The resource, assign, roster
// and locked cards call it first and then read their own fields, so a field added to the base
// needs one new line here rather than four.
void ReadBaseCard(SurvivorBaseCard& c, const engine::ComponentFields& f) {
    f.ReadRef("level", c.level);
    f.ReadRef("image", c.image);
}

void RegisterManagement(engine::ComponentRegistry& r) {
    // The quoted type name and the field keys are independent of the C++ identifiers. Renaming a
    // member in code needs no change to its key, whereas changing a key also means changing the
    // data that uses it.
    r.Register<ManagementWindow>("ManagementWindow", [](ManagementWindow& w, const engine::ComponentFields& f) {
        f.ReadObject("mainContent", w.mainContent);
        f.ReadRef("resourcesTab", w.resourcesTab);
        f.ReadRef("assignPanel", w.assignPanel);
        f.ReadRef("titleText", w.titleText);
    });
    r.Register<ManagementNavBar>("ManagementNavBar", [](ManagementNavBar& n, const engine::ComponentFields& f) {
        // The tabs are read by a static function of ManagementNavBar itself, so their keys are not
        // listed here. Only the two tutorial references are read in this place.
        ManagementNavBar::ReadTabs(n, f, 2);
        f.ReadRef("tutorialButtonsHandler", n.tutorialButtonsHandler);
        f.ReadRef("tutorialButton", n.tutorialButton);
    });
    r.Register<ResourcesTab>("ResourcesTab", [](ResourcesTab& t, const engine::ComponentFields& f) {
        // Read takes plain values such as these template paths, ReadRef takes references to
        // components, and ReadObject takes references to scene objects. The call has to match the
        // kind of the member it fills.
        f.Read("rowTemplate", t.rowTemplate);
        f.Read("lockedRowTemplate", t.lockedRowTemplate);
        f.ReadObject("contentRoot", t.contentRoot);
        f.ReadRef("assignedSurvivorsText", t.assignedSurvivorsText);
        f.ReadObject("survivorsNotification", t.survivorsNotification);
    });
    r.Register<ResourceInfoItem>("ResourceInfoItem", [](ResourceInfoItem& i, const engine::ComponentFields& f) {
        f.ReadRef("resourceName", i.resourceName);
        f.ReadRef("resourceImage", i.resourceImage);
        f.ReadRef("resourceRateText", i.resourceRateText);
        f.ReadRef("button", i.button);
        f.ReadObject("holder", i.holder);
        f.ReadObject("resourceTransform", i.resourceTransform);
        f.ReadObject("resourceNameTransform", i.resourceNameTransform);
        // ReadRefs fills a whole list under one key, so the number of slots in a row comes from
        // the data and not from this code.
        f.ReadRefs("survivorSlots", i.survivorSlots);
    });
    r.Register<ResourceSurvivorSlot>("ResourceSurvivorSlot", [](ResourceSurvivorSlot& s, const engine::ComponentFields& f) {
        f.ReadObject("availableItem", s.availableItem);
        f.ReadRef("survivorCard", s.survivorCard);
        f.ReadObject("availableOutline", s.availableOutline);
    });
    r.Register<SurvivorResourceCard>("SurvivorResourceCard", [](SurvivorResourceCard& c, const engine::ComponentFields& f) {
        // The base read covers level and image. The lines after it add only what this card has
        // beyond them: three buttons and a frame.
        ReadBaseCard(c, f);
        f.ReadRef("cardButton", c.cardButton);
        f.ReadRef("removeButton", c.removeButton);
        f.ReadRef("swapButton", c.swapButton);
        f.ReadRef("cardFrame", c.cardFrame);
    });
    r.Register<ResourceLockedInfoItem>("ResourceLockedInfoItem", [](ResourceLockedInfoItem& i, const engine::ComponentFields& f) {
        f.ReadRef("resourceName", i.resourceName);
        f.ReadRef("resourceImage", i.resourceImage);
        f.ReadRef("craftText", i.craftText);
        f.ReadRef("upgradeImage", i.upgradeImage);
        f.ReadRef("infoButton", i.infoButton);
    });
    // The assign panel mixes all three kinds of field: resourceInfo and confirmButton are
    // components, the two templates are strings, and the rest are scene objects. A new public
    // reference in the panel's header stays null until a line for it is added here or other code
    // sets it.
    r.Register<SurvivorsAssignPanel>("SurvivorsAssignPanel", [](SurvivorsAssignPanel& p, const engine::ComponentFields& f) {
        f.ReadRef("resourceInfo", p.resourceInfo);
        f.Read("cardTemplate", p.cardTemplate);
        f.Read("slotTemplate", p.slotTemplate);
        f.ReadObject("inactiveContent", p.inactiveContent);
        f.ReadObject("activeContent", p.activeContent);
        f.ReadObject("allSurvivorsWorkingInfo", p.allSurvivorsWorkingInfo);
        f.ReadObject("noSurvivorsWorkingInfo", p.noSurvivorsWorkingInfo);
        f.ReadRef("confirmButton", p.confirmButton);
        f.ReadObject("unassignedCardsBuffer", p.unassignedCardsBuffer);
        f.ReadObject("assignedCardsBuffer", p.assignedCardsBuffer);
    });
    r.Register<SurvivorAssignCard>("SurvivorAssignCard", [](SurvivorAssignCard& c, const engine::ComponentFields& f) {
        ReadBaseCard(c, f);
        f.ReadRef("button", c.button);
        f.ReadObject("resourceContainer", c.resourceContainer);
        f.ReadRef("resourceImage", c.resourceImage);
        f.ReadObject("whiteOutline", c.whiteOutline);
        f.ReadObject("yellowOutline", c.yellowOutline);
    });
    // Registered by name alone, with no reader, so no stored field reaches the slot through this
    // registration. The entry is still needed for the name to be known to the registry.
    r.Register<SurvivorAssignCardSlot>("SurvivorAssignCardSlot");
}

void RegisterRoster(engine::ComponentRegistry& r) {
    r.Register<SurvivorsButton>("SurvivorsButton", [](SurvivorsButton& b, const engine::ComponentFields& f) {
        // The keys keep the leading underscore of the members. They must be spelled the same way
        // in the data, unlike the other keys in this group.
        f.ReadObject("_buttonHolder", b._buttonHolder);
        f.ReadRef("_button", b._button);
    });
    r.Register<SurvivorsWindow>("SurvivorsWindow", [](SurvivorsWindow& w, const engine::ComponentFields& f) {
        f.ReadRef("survivorsTab", w.survivorsTab);
        f.ReadRef("closeButton", w.closeButton);
    });
    // The panels and the contents are separate references: SurvivorsTab switches a panel on or off
    // as a whole, but spawns cards under the content and clears that content's children.
    r.Register<SurvivorsTab>("SurvivorsTab", [](SurvivorsTab& t, const engine::ComponentFields& f) {
        f.ReadObject("unlockedPanel", t.unlockedPanel);
        f.ReadObject("lockedPanel", t.lockedPanel);
        f.ReadObject("unlockedContent", t.unlockedContent);
        f.ReadObject("lockedContent", t.lockedContent);
        f.Read("cardTemplate", t.cardTemplate);
        f.Read("lockedCardTemplate", t.lockedCardTemplate);
        f.ReadRef("scrollRect", t.scrollRect);
    });
    // This is the card SurvivorsTab spawns for unlocked survivors. Spawning looks the component up
    // by type on the object itself, so the template at cardTemplate must carry it there.
    r.Register<SurvivorCard>("SurvivorCard", [](SurvivorCard& c, const engine::ComponentFields& f) {
        ReadBaseCard(c, f);
        f.ReadObject("levelContainer", c.levelContainer);
        f.ReadRef("button", c.button);
        f.ReadObject("upgradeNotification", c.upgradeNotification);
        f.ReadObject("lockedShading", c.lockedShading);
    });
    // The same rule holds for lockedCardTemplate and this component; without it the spawner
    // destroys the new object and returns null.
    r.Register<SurvivorLockedCard>("SurvivorLockedCard", [](SurvivorLockedCard& c, const engine::ComponentFields& f) {
        ReadBaseCard(c, f);
        f.ReadRef("button", c.button);
    });
}

// The window and the popup are separate types with separate readers, although they share the
// statsPanel, abilityItems and closeButton keys. A field added to both needs a line in each.
void RegisterUpgrade(engine::ComponentRegistry& r) {
    r.Register<SurvivorUpgradeWindow>("SurvivorUpgradeWindow", [](SurvivorUpgradeWindow& w, const engine::ComponentFields& f) {
        f.ReadRef("statsPanel", w.statsPanel);
        f.ReadRefs("abilityItems", w.abilityItems);
        f.ReadRef("leftButton", w.leftButton);
        f.ReadRef("rightButton", w.rightButton);
        f.ReadRef("closeButton", w.closeButton);
    });
    // Unlike the window above, the popup reads no left or right button.
    r.Register<SurvivorUpgradePopup>("SurvivorUpgradePopup", [](SurvivorUpgradePopup& w, const engine::ComponentFields& f) {
        f.ReadRef("statsPanel", w.statsPanel);
        f.ReadRefs("abilityItems", w.abilityItems);
        f.ReadRef("closeButton", w.closeButton);
    });
    // A small component with two texts and an arrow object, registered on its own so that other
    // components can refer to it.
    r.Register<SkillProgressItem>("SkillProgressItem", [](SkillProgressItem& s, const engine::ComponentFields& f) {
        f.ReadRef("currentText", s.currentText);
        f.ReadRef("nextText", s.nextText);
        f.ReadObject("arrow", s.arrow);
    });
    r.Register<SurvivorStatsPanel>("SurvivorStatsPanel", [](SurvivorStatsPanel& p, const engine::ComponentFields& f) {
        f.ReadRef("survivorName", p.survivorName);
        f.ReadRef("survivorImage", p.survivorImage);
        f.ReadRef("survivorLevelHolder", p.survivorLevelHolder);
        f.ReadRef("survivorLevel", p.survivorLevel);
        f.ReadRef("resourceImage", p.resourceImage);
        f.ReadRef("survivorLevelGlow", p.survivorLevelGlow);
        f.ReadRef("survivorLevelVfx", p.survivorLevelVfx);
        f.ReadRef("progressBar", p.progressBar);
        f.ReadRef("nextLevelText", p.nextLevelText);
        f.ReadRef("attackProgress", p.attackProgress);
        f.ReadRef("healthProgress", p.healthProgress);
        f.ReadRef("sliderEffectTransform", p.sliderEffectTransform);
        f.ReadRef("sliderEffectImage", p.sliderEffectImage);
        // These last two go through Read because they are plain values, not references into the
        // scene, unlike everything else the stats panel reads.
        f.Read("sliderEffectMaxX", p.sliderEffectMaxX);
        f.Read("unassignedIcon", p.unassignedIcon);
    });
    // The base and locked containers, the price group and the max text are read as scene objects,
    // while the parts that show or accept something are read as components.
    r.Register<SurvivorAbilityItem>("SurvivorAbilityItem", [](SurvivorAbilityItem& a, const engine::ComponentFields& f) {
        f.ReadObject("baseContainer", a.baseContainer);
        f.ReadObject("lockedContainer", a.lockedContainer);
        f.ReadRef("abilityName", a.abilityName);
        f.ReadRef("abilityLevel", a.abilityLevel);
        f.ReadRef("abilityIcon", a.abilityIcon);
        f.ReadRef("abilityValueProgress", a.abilityValueProgress);
        f.ReadObject("tutorialRoot", a.tutorialRoot);
        f.ReadRef("button", a.button);
        f.ReadRef("buttonVisual", a.buttonVisual);
        f.ReadRef("upgradePriceText", a.upgradePriceText);
        f.ReadObject("priceGroup", a.priceGroup);
        f.ReadObject("maxText", a.maxText);
    });
}

}  // namespace

// The bindings parameter is left unnamed because nothing here uses it; the work is all done on the
// registry. The three groups register different type names, so none builds on another having run
// first.
void BindSurvivorsUi(GameBindings&, engine::ComponentRegistry& r) {
    RegisterManagement(r);
    RegisterRoster(r);
    RegisterUpgrade(r);
}

}  // namespace campfire
