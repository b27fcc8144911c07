/*
 * Retains itself, then releases on one of several paths: a confirmation already stored, automatic
 * acceptance, no screen to ask with, or the player's confirmation. Both kinds of new confirmation
 * go through OnConsentConfirm, which stores the key, hides the window if there is one and
 * releases.
 */
#include "core/consent/CheckConsentCommand.h"

#include "core/consent/ConsentAutoAccept.h"
#include "core/consent/IConsentScreen.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"

namespace campfire {

CheckConsentCommand::CheckConsentCommand(engine::di::Injector& injector)
    : _runtime(injector.Get<engine::Runtime>()),
      // The screen is ui's (found in the scene below when not bound), the stored answer the platform's, if any.
      _window(injector.Has<IConsentScreen>() ? injector.TryGet<IConsentScreen>() : nullptr),
      _preferences(injector.TryGet<engine::platform::Preferences>()),
      _autoAccept(injector.Has<ConsentAutoAccept>() && injector.Get<ConsentAutoAccept>().enabled) {
    if (!_window) _window = _runtime.Scenes().FindObjectOfType<IConsentScreen>(true);
}

// The window may already be gone (the loader scene was replaced, the game shut down): the
// subscription then ends quietly.
CheckConsentCommand::~CheckConsentCommand() = default;

void CheckConsentCommand::Execute() {
    // Comes before the branches because some of them release within this same call.
    Retain();
    // The key's presence is what counts; its value is not read.
    if (_preferences && _preferences->HasKey(save_key)) {
        if (_window) _window->HideWindow();
        if (!_window) {
            Release();
            return;
        }
        // The screen runs this routine, which is why the case without a screen has to release
        // directly above.
        _window->StartScreenRoutine(engine::Routine::From([this]() -> engine::Routine {
            co_await engine::NextFrame{};
            Release();
        }));
        return;
    }
    if (!_preferences) engine::log::Error("CONSENT :: no stored preferences; the confirmation cannot be remembered");
    // Tested before the missing-window case, so a scripted run stores its confirmation even
    // without a screen.
    if (_autoAccept) {
        engine::log::Info("CONSENT :: confirmed by the command line (--accept-consent)");
        OnConsentConfirm();
        return;
    }
    if (!_window) {
        engine::log::Error("CONSENT :: the loader scene has no consent window; start-up goes on without asking");
        Release();
        return;
    }
    engine::log::Info("CONSENT :: waiting for the player to confirm the consent screen");
    _window->ShowWindow();
    _confirm = _window->OnConsentConfirm.Subscribe([this] { OnConsentConfirm(); });
}

void CheckConsentCommand::OnConsentConfirm() {
    // Unsubscribed first, so a second press cannot release the command twice. After automatic
    // acceptance there is no subscription to end.
    _confirm.Reset();
    if (_preferences) {
        _preferences->SetInt(save_key, 1);
        if (!_preferences->Save()) engine::log::Warning("CONSENT :: the confirmation could not be written yet; it is tried again on quit");
    }
    if (_window) _window->HideWindow();
    engine::log::Info("CONSENT :: confirmed");
    Release();
}

}  // namespace campfire
