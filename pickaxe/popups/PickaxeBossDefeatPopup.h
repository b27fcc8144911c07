#pragma once

#include "engine/core/Subscription.h"
#include "pickaxe/popups/PickaxeBossDefeatPopupContext.h"
#include "pickaxe/popups/PickaxeBossDefeatPopupRequest.h"
#include "ui/windows/AWindowWithArgs.h"

namespace engine {
class ComponentFields;
}

namespace campfire {

class UIButtonComponent;

// The boss won: either button sends the hero back to idle, if the hero is not there already.
class PickaxeBossDefeatPopup : public AWindowWithArgs<PickaxeBossDefeatPopupRequest> {
public:
    static void ReadFields(PickaxeBossDefeatPopup& c, const engine::ComponentFields& f);

    eWindowType WindowType() const override { return eWindowType::Popup; }
    void Inject(engine::di::Injector& injector) override;
    void Uninject() override { Context = {}; }

    UIButtonComponent* _closeButton = nullptr;
    UIButtonComponent* _okayButton = nullptr;

    PickaxeBossDefeatPopupContext Context;

    void OnDone();

protected:
    void OnOpened() override;
    void OnBeforeClose() override;

private:
    engine::Subscription _close, _okay;
};

}  // namespace campfire
