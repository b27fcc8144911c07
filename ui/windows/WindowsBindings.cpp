#include "ui/windows/WindowsBindings.h"

#include "core/consent/CheckConsentCommand.h"
#include "core/consent/ConsentComponents.h"
#include "core/consent/LegalPagesConfig.h"
#include "core/contexts/GameBindings.h"
#include "core/overlays/OverlayComponents.h"
#include "ui/buttons/ButtonComponents.h"
#include "ui/windows/WindowComponents.h"

namespace campfire {

void BindWindows(GameBindings& b) {
    b.AssetConfig<LegalPagesConfig>();
    b.LoaderStep<CheckConsentCommand>(eLoaderStartStep::CheckConsent);
}

void RegisterWindowsComponents(engine::ComponentRegistry& registry) {
    RegisterOverlayComponents(registry);
    RegisterWindowComponents(registry);
    RegisterButtonComponents(registry);
    RegisterConsentComponents(registry);
}

}  // namespace campfire
