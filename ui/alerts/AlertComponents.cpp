/*
 * Ties each alert class to the name templates use for it, together with a function that fills its
 * widget pointers from the template's fields. The shared holder and canvas group are read by one
 * helper and the income widgets by a second built on it, so each registration adds only what is
 * its own.
 */
#include "ui/alerts/AlertComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/alerts/CheckInternetAlert.h"
#include "ui/alerts/CustomTextAlert.h"
#include "ui/alerts/ResourceAssignAlert.h"
#include "ui/alerts/ResourceUnassignAlert.h"
#include "ui/alerts/SoftCurrencyAlert.h"
#include "ui/alerts/UnlockCraftingAlert.h"
#include "ui/alerts/UpgradeCampfireAlert.h"

namespace campfire {

namespace {
// T is deduced from the ABasicAlert base of the alert passed in, so callers need not name the
// request type.
template <class T>
void ReadBase(ABasicAlert<T>& a, const engine::ComponentFields& f) {
    f.ReadRef("_holder", a._holder);
    f.ReadRef("_canvasGroup", a._canvasGroup);
}
// Takes the concrete alert as A because the three income pointers are declared below ABasicAlert
// and cannot be reached through it.
template <class A>
void ReadIncome(A& a, const engine::ComponentFields& f) {
    ReadBase(a, f);
    f.ReadRef("resourceImage", a.resourceImage);
    f.ReadRef("prevValueText", a.prevValueText);
    f.ReadRef("nextValueText", a.nextValueText);
}
}  // namespace

// Names and field keys are plain strings that must match the templates letter for letter; renaming
// a class or member in code does not change them.
void RegisterAlertComponents(engine::ComponentRegistry& r) {
    r.Register<SoftCurrencyAlert>("SoftCurrencyAlert", [](SoftCurrencyAlert& a, const engine::ComponentFields& f) { ReadBase(a, f); });
    r.Register<CheckInternetAlert>("CheckInternetAlert", [](CheckInternetAlert& a, const engine::ComponentFields& f) { ReadBase(a, f); });
    r.Register<UnlockCraftingAlert>("UnlockCraftingAlert", [](UnlockCraftingAlert& a, const engine::ComponentFields& f) {
        ReadBase(a, f);
        f.ReadRef("_alertText", a._alertText);
    });
    r.Register<UpgradeCampfireAlert>("UpgradeCampfireAlert", [](UpgradeCampfireAlert& a, const engine::ComponentFields& f) {
        ReadBase(a, f);
        f.ReadRef("_levelLabel", a._levelLabel);
    });
    r.Register<CustomTextAlert>("CustomTextAlert", [](CustomTextAlert& a, const engine::ComponentFields& f) {
        ReadBase(a, f);
        f.ReadRef("_textLabel", a._textLabel);
    });
    r.Register<ResourceAssignAlert>("ResourceAssignAlert", [](ResourceAssignAlert& a, const engine::ComponentFields& f) { ReadIncome(a, f); });
    r.Register<ResourceUnassignAlert>("ResourceUnassignAlert",
                                      [](ResourceUnassignAlert& a, const engine::ComponentFields& f) { ReadIncome(a, f); });
}

}  // namespace campfire
