#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace engine {
class Runtime;
namespace platform {
class Preferences;
}
}  // namespace engine

namespace campfire {

class ConsentWindow;

// The loader's consent step: holds start-up until the player has confirmed once; later starts
// go on one frame after the check.
class CheckConsentCommand : public engine::di::Command {
public:
    static constexpr const char* save_key = "consent_confirm";

    explicit CheckConsentCommand(engine::di::Injector& injector);
    ~CheckConsentCommand() override;
    void Execute() override;

private:
    void OnConsentConfirm();

    engine::Runtime& _runtime;
    ConsentWindow* _window;
    engine::platform::Preferences* _preferences;
    bool _autoAccept;
    engine::Subscription _confirm;
};

}  // namespace campfire
