#pragma once

#include "engine/core/Subscription.h"

#include <utility>

#include "core/consent/IConsentScreen.h"
#include "engine/di/View.h"

namespace engine {
class SceneObject;
}

namespace campfire {

class UIButtonComponent;

// The consent screen of the loader scene: confirm, and links to the terms and the privacy
// policy. Opening a page neither confirms nor closes it.
class ConsentWindow : public engine::di::View, public IConsentScreen {
public:
    void ShowWindow() override;
    void HideWindow() override;
    engine::RoutineHandle StartScreenRoutine(engine::Routine routine) override { return StartRoutine(std::move(routine)); }
    bool IsShown() const;

    void OnConsentAccept();
    void OnPrivacyAccept();
    void OnTermsAccept();

    engine::SceneObject* _windowHolder = nullptr;
    UIButtonComponent* _confirmButton = nullptr;
    UIButtonComponent* _privacyButton = nullptr;
    UIButtonComponent* _termsButton = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    engine::Subscription _confirmToken, _privacyToken, _termsToken;
};

}  // namespace campfire
