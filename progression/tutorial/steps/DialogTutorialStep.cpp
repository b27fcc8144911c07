/*
 * Shows a left or right dialog, shaded if asked, and finishes at once or when the player closes
 * it. For the second case Start polls the dialog's wait object every frame, and Closed removes the
 * shading and finishes.
 */
#include "progression/tutorial/steps/DialogTutorialStep.h"

#include "core/services/GameUpdateProviderService.h"
#include "engine/di/Injector.h"
#include "progression/tutorial/DialogCharacterInfo.h"
#include "progression/tutorial/TutorialUtilsModel.h"
#include "ui/tweens/CustomWait.h"

namespace campfire {

void DialogTutorialStep::Inject(engine::di::Injector& injector) {
    _utils = &injector.Get<TutorialUtilsModel>();
    _updates = injector.TryGet<GameUpdateProviderService>();
}

void DialogTutorialStep::Start() {
    if (_withShading) {
        if (_isShadingBottom) _utils->ShowBottomShading(true);
        else _utils->ShowShading(true, false);
    }
    const DialogCharacterInfo who(_characterType, _characterId);
    if (_isLeft) _utils->ShowLeftDialog(_text, _hideByClick, who);
    else _utils->ShowRightDialog(_text, _hideByClick, who);
    if (!_hideByClick) {
        FinishStep();
        return;
    }
    // Fetched after the dialog is shown, and from the same side, since each side has its own wait
    // object.
    CustomWait* wait = _isLeft ? _utils->DialogLeftWaitUntilClosed() : _utils->DialogRightWaitUntilClosed();
    // Without its dialog (a broken template) there is nothing to close: the script goes on.
    if (!wait || !_updates) {
        Closed();
        return;
    }
    _tick = _updates->EveryFrameUnscaled([this, wait](float) {
        if (wait->KeepWaiting()) return;
        // The poll ends before Closed finishes the step, so a later frame cannot finish it again.
        _tick.Reset();
        Closed();
    });
}

void DialogTutorialStep::Closed() {
    if (_withShading) {
        if (_isShadingBottom) _utils->HideBottomShading(_hideShadingInstantly);
        else _utils->HideShading(_hideShadingInstantly);
    }
    FinishStep();
}

}  // namespace campfire
