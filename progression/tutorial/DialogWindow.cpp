/*
 * Shows a speaker and a self-typing text, and turns taps into skipping or closing. The usual order
 * is InitWindow for a fresh wait, ShowWindow for the speaker and the typewriter subscription, then
 * SetText to start typing. The typing flag decides what a tap does, and a closing tap finishes the
 * wait that callers hold through Awaiter.
 */
#include "progression/tutorial/DialogWindow.h"

#include <algorithm>
#include <cctype>

#include "core/audio/AudioService.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Typewriter.h"
#include "survivors/Survivor.h"
#include "survivors/SurvivorsModel.h"

namespace campfire {

namespace {
std::string Upper(std::string text) {
    // The unsigned char matters, as toupper is undefined for negative values. It works byte by
    // byte, so multi-byte letters are not raised as whole characters.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}
void SetActive(engine::SceneObject* o, bool active) {
    if (o) o->SetActive(active);
}
}  // namespace

void DialogWindow::Inject(engine::di::Injector& injector) {
    _audio = injector.TryGet<AudioService>();
    _survivors = injector.TryGet<SurvivorsModel>();
    _injected = true;
}

void DialogWindow::InitWindow() {
    if (!_injected) Awake();
    _awaiter.Restore();
}

void DialogWindow::ShowWindow(bool hideByClick, const DialogCharacterInfo& characterInfo) {
    Object().SetActive(true);
    _hideByClick = hideByClick;
    SetActive(_clickZone, hideByClick);
    SetActive(_continueIndicator, hideByClick);
    SetCharacterInfo(characterInfo);
    if (_audio) _audio->PlaySound(eSoundType::TutorialBubbleAppeared);
    // Drops the earlier subscription, so that showing the window again without hiding it leaves
    // one listener.
    _textShown.Reset();
    if (_typewriter) _textShown = _typewriter->finished.Subscribe([this] { OnTextShowed(); });
}

void DialogWindow::SetText(const std::string& text) {
    if (!_dialogueText) return;
    _dialogueText->Object().SetActive(true);
    _dialogueText->text = text;
    // Set before Play, so that a typewriter that finishes at once can still clear it. Without a
    // typewriter the text counts as shown right away.
    _isTextAnimating = true;
    if (_typewriter) _typewriter->Play();
    else OnTextShowed();
}

void DialogWindow::OnTextShowed() { _isTextAnimating = false; }

void DialogWindow::OnPointerClick(engine::PointerEventData&) {
    // With hide-by-click, a tap during typing completes the text and the next one closes the
    // bubble. Without it, later taps do nothing.
    if (_isTextAnimating) {
        if (_typewriter) _typewriter->Skip();
        // Cleared here too, so the next tap does not depend on Skip reporting the end.
        _isTextAnimating = false;
        return;
    }
    if (!_hideByClick) return;
    // The bubble is closed before the wait is released, so whoever was waiting may show the next
    // one without having it hidden again.
    Hide();
    _awaiter.SetFinish();
}

// Does not finish the wait: code that closes the bubble this way must not count on the awaiter
// being released.
void DialogWindow::Hide() {
    _textShown.Reset();
    Object().SetActive(false);
}

void DialogWindow::SetCharacterInfo(const DialogCharacterInfo& characterInfo) {
    switch (characterInfo.CharacterType) {
        case eDialogCharacterType::Survivor: {
            SetActive(_survivorPanel, true);
            SetActive(_slimeKingPanel, false);
            const Survivor* survivor = _survivors ? _survivors->GetSurvivor(characterInfo.CharacterId) : nullptr;
            if (!survivor) {
                // Spoken anyway: the bubble is what the player needs.
                engine::log::Warning("TUTORIAL :: no survivor " + std::to_string(characterInfo.CharacterId) +
                                     " to speak a dialog; shown without a portrait");
                // Clears what the previous speaker left in the shared image and name.
                if (_characterImage) _characterImage->sprite.clear();
                if (_characterName) _characterName->text.clear();
            } else {
                if (_characterImage) _characterImage->sprite = survivor->SurvivorSprite();
                if (_characterName) _characterName->text = Upper(survivor->Name());
            }
            // Survivor 0 is the main one and gets the green frames; other ids get the blue. This
            // holds even when the survivor was not found.
            SetFramesSprites(characterInfo.CharacterId == 0);
            break;
        }
        case eDialogCharacterType::OldSurvivor:
            SetActive(_survivorPanel, true);
            SetActive(_slimeKingPanel, false);
            if (_characterImage) _characterImage->sprite = _tutorialCharacterSprite;
            if (_characterName) _characterName->text = kOldSurvivorName;
            SetFramesSprites(false);
            break;
        // Uses its own panel, so the portrait and frame sprites keep their earlier values.
        case eDialogCharacterType::SlimeKing:
            SetActive(_survivorPanel, false);
            SetActive(_slimeKingPanel, true);
            if (_characterName) _characterName->text = kSlimeKingName;
            break;
    }
}

void DialogWindow::SetFramesSprites(bool isMainSurvivor) {
    if (_characterPanel) _characterPanel->sprite = isMainSurvivor ? _greenPanelSprite : _bluePanelSprite;
    if (_characterNamePanel) _characterNamePanel->sprite = isMainSurvivor ? _greenNamePanelSprite : _blueNamePanelSprite;
}

}  // namespace campfire
