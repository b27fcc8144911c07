#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "engine/di/View.h"
#include "engine/ui/PointerEvents.h"
#include "progression/tutorial/DialogCharacterInfo.h"
#include "ui/tweens/CustomWait.h"

namespace engine {
class Image;
class Label;
class SceneObject;
class Typewriter;
}  // namespace engine

namespace campfire {

class AudioService;
class SurvivorsModel;

// A speech bubble with its speaker. The text types itself; a tap while it types shows it all,
// and with hide-by-click the next tap closes the bubble and releases its wait.
class DialogWindow : public engine::di::View, public engine::IPointerClickHandler {
public:
    static constexpr const char* kOldSurvivorName = "ALAN";
    static constexpr const char* kSlimeKingName = "SLIME KING";

    engine::Label* _dialogueText = nullptr;
    engine::Typewriter* _typewriter = nullptr;
    engine::SceneObject* _clickZone = nullptr;
    engine::SceneObject* _continueIndicator = nullptr;
    engine::SceneObject* _survivorPanel = nullptr;
    engine::SceneObject* _slimeKingPanel = nullptr;
    engine::Image* _characterPanel = nullptr;
    engine::Image* _characterNamePanel = nullptr;
    engine::Image* _characterImage = nullptr;
    engine::Label* _characterName = nullptr;
    std::string _tutorialCharacterSprite;
    std::string _greenPanelSprite, _bluePanelSprite;
    std::string _greenNamePanelSprite, _blueNamePanelSprite;

    // Injection set-up (when not done yet) and a fresh wait.
    void InitWindow();
    void ShowWindow(bool hideByClick, const DialogCharacterInfo& characterInfo);
    void SetText(const std::string& text);
    void Hide();
    void SetCharacterInfo(const DialogCharacterInfo& characterInfo);
    void SetFramesSprites(bool isMainSurvivor);
    void OnTextShowed();
    void OnPointerClick(engine::PointerEventData& data) override;

    CustomWait& Awaiter() { return _awaiter; }
    bool IsTextAnimating() const { return _isTextAnimating; }
    bool HideByClick() const { return _hideByClick; }

protected:
    void Inject(engine::di::Injector& injector) override;

private:
    AudioService* _audio = nullptr;
    SurvivorsModel* _survivors = nullptr;
    bool _injected = false;
    CustomWait _awaiter;
    bool _hideByClick = false;
    bool _isTextAnimating = false;
    engine::Subscription _textShown;
};

}  // namespace campfire
