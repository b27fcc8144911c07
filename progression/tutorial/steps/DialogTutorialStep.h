#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "progression/tutorial/ATutorialStep.h"
#include "progression/tutorial/eDialogCharacterType.h"

namespace campfire {

class GameUpdateProviderService;
class TutorialUtilsModel;

// A dialog, with the full or bottom shading when asked. With `hideByClick` it is done when the
// player closes the dialog (its shading then goes too); without, at once, dialog and shading
// staying for the script to take away.
class DialogTutorialStep : public ATutorialStep {
public:
    DialogTutorialStep(bool isLeft, bool hideByClick, bool withShading, bool isShadingBottom, std::string text,
                       eDialogCharacterType characterType, int characterId, bool hideShadingInstantly)
        : _isLeft(isLeft),
          _hideByClick(hideByClick),
          _withShading(withShading),
          _isShadingBottom(isShadingBottom),
          _text(std::move(text)),
          _characterType(characterType),
          _characterId(characterId),
          _hideShadingInstantly(hideShadingInstantly) {}
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void Dispose() override { _tick.Reset(); }

private:
    void Closed();

    bool _isLeft, _hideByClick, _withShading, _isShadingBottom;
    std::string _text;
    eDialogCharacterType _characterType;
    int _characterId;
    bool _hideShadingInstantly;
    TutorialUtilsModel* _utils = nullptr;
    GameUpdateProviderService* _updates = nullptr;
    engine::Subscription _tick;
};

}  // namespace campfire
