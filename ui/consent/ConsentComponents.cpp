/*
 * Ties the template name ConsentWindow to its class and fills its holder and three button fields.
 * ConsentWindow checks each for null, so a template may leave one out.
 */
#include "ui/consent/ConsentComponents.h"

#include "ui/consent/ConsentWindow.h"
#include "engine/assets/ComponentRegistry.h"
#include "ui/buttons/UIButtonComponent.h"

namespace campfire {

void RegisterConsentComponents(engine::ComponentRegistry& r) {
    r.Register<ConsentWindow>("ConsentWindow", [](ConsentWindow& w, const engine::ComponentFields& f) {
        f.ReadObject("_windowHolder", w._windowHolder);
        f.ReadRef("_confirmButton", w._confirmButton);
        f.ReadRef("_privacyButton", w._privacyButton);
        f.ReadRef("_termsButton", w._termsButton);
    });
}

}  // namespace campfire
