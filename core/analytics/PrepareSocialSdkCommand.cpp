/*
 * Initialises the social SDK if needed and reports the activation once it is ready.
 */
#include "core/analytics/PrepareSocialSdkCommand.h"

#include "core/services/GameUpdateProviderService.h"
#include "engine/log/Log.h"
#include "engine/platform/LocalSocialSdk.h"

namespace campfire {

PrepareSocialSdkCommand::PrepareSocialSdkCommand(engine::di::Injector& injector)
    : TimedHoldCommand(injector.Get<GameUpdateProviderService>(), kTimeoutSeconds,
                       "SOCIAL :: the social SDK did not initialise within 5 s; start-up goes on without it"),
      _sdk(injector.Get<engine::platform::LocalSocialSdk>()) {}

void PrepareSocialSdkCommand::Execute() {
    // Nothing to wait for here, so the activation is reported at once and no hold begins.
    if (_sdk.IsInitialized()) {
        _sdk.ActivateApp();
        return;
    }
    HoldUntilFinished([this] {
        _sdk.Init([this, pending = Pending()] {
            if (!*pending) return;
            // The callback carries no result, so success is read from the SDK; either way Finish()
            // releases the start sequence.
            if (_sdk.IsInitialized()) _sdk.ActivateApp();
            else engine::log::Warning("SOCIAL :: the social SDK did not initialise");
            Finish();
        });
    });
}

}  // namespace campfire
