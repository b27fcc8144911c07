/*
 * Ties both buttons of the defeat window to one handler, which asks for idle mode where needed and
 * closes the window. The model and the signal are looked up in Inject and may be null, in which
 * case a click just closes. The subscriptions last from OnOpened to OnBeforeClose.
 */
#include "pickaxe/popups/PickaxeBossDefeatPopup.h"

#include "engine/assets/ComponentFields.h"
#include "engine/di/Injector.h"
#include "pickaxe/PickaxeModel.h"
#include "pickaxe/commands/PickaxeStartIdleSignal.h"
#include "ui/buttons/UIButtonComponent.h"

namespace campfire {

void PickaxeBossDefeatPopup::ReadFields(PickaxeBossDefeatPopup& c, const engine::ComponentFields& f) {
    f.ReadRef("_closeButton", c._closeButton);
    f.ReadRef("_okayButton", c._okayButton);
}

void PickaxeBossDefeatPopup::Inject(engine::di::Injector& injector) {
    Context.PickaxeModel = injector.TryGet<campfire::PickaxeModel>();
    Context.PickaxeStartIdleSignal = injector.TryGet<campfire::PickaxeStartIdleSignal>();
}

void PickaxeBossDefeatPopup::OnOpened() {
    _close.Reset();
    _okay.Reset();
    if (_closeButton) _close = _closeButton->OnClicked.Subscribe([this] { OnDone(); });
    if (_okayButton) _okay = _okayButton->OnClicked.Subscribe([this] { OnDone(); });
}

void PickaxeBossDefeatPopup::OnBeforeClose() {
    _close.Reset();
    _okay.Reset();
}

void PickaxeBossDefeatPopup::OnDone() {
    // The mode is read at the click, not on opening, so a hero who went idle in between gets no
    // second signal.
    if (Context.PickaxeModel && Context.PickaxeModel->CurrentMode() != ePickaxeMode::Idle && Context.PickaxeStartIdleSignal)
        Context.PickaxeStartIdleSignal->Dispatch();
    Close();
}

}  // namespace campfire
