/*
 * Turns clicks on three buttons into a consent event or an opened legal page, and shows or hides
 * the window by switching its holder object. Awake wires the buttons and OnDestroy drops the
 * subscriptions, whose callbacks capture this.
 */
#include "ui/consent/ConsentWindow.h"

#include "core/consent/LegalPages.h"
#include "engine/scene/SceneObject.h"
#include "ui/buttons/UIButtonComponent.h"

namespace campfire {

void ConsentWindow::Awake() {
    View::Awake();
    // Clears earlier tokens first, so a second Awake does not leave a button subscribed twice.
    Unsubscribe();
    if (_confirmButton) _confirmToken = _confirmButton->OnClicked.Subscribe([this] { OnConsentAccept(); });
    if (_privacyButton) _privacyToken = _privacyButton->OnClicked.Subscribe([this] { OnPrivacyAccept(); });
    if (_termsButton) _termsToken = _termsButton->OnClicked.Subscribe([this] { OnTermsAccept(); });
}

void ConsentWindow::OnDestroy() { Unsubscribe(); }

void ConsentWindow::Unsubscribe() {
    _confirmToken.Reset();
    _privacyToken.Reset();
    _termsToken.Reset();
}

void ConsentWindow::ShowWindow() {
    if (_windowHolder) _windowHolder->SetActive(true);
}

void ConsentWindow::HideWindow() {
    if (_windowHolder) _windowHolder->SetActive(false);
}

// Without a holder this is false, even after ShowWindow.
bool ConsentWindow::IsShown() const { return _windowHolder && _windowHolder->ActiveSelf(); }

// Only raises the event; the holder stays active until HideWindow is called.
void ConsentWindow::OnConsentAccept() { OnConsentConfirm.Raise(); }

void ConsentWindow::OnPrivacyAccept() { LegalPages::Open(GetRuntime(), LegalPages::Page::Privacy); }

void ConsentWindow::OnTermsAccept() { LegalPages::Open(GetRuntime(), LegalPages::Page::Terms); }

}  // namespace campfire
