/*
 * Listens to an injected signal of type S and finishes on its first dispatch after Start; Dispose
 * ends the wait early.
 */
#pragma once

#include "engine/di/Injector.h"
#include "engine/di/Signal.h"
#include "progression/tutorial/ATutorialStep.h"

namespace campfire {

// Done when the signal is dispatched once, whatever its payload.
template <class S>
class WaitForSignalStep : public ATutorialStep {
public:
    void Inject(engine::di::Injector& injector) override { _signal = &injector.Get<S>(); }
    void Start() override {
        _listening = true;
        // The generic parameter pack lets one lambda fit signals with any arguments.
        _listener = _signal->AddListener([this](const auto&...) {
            Stop();
            FinishStep();
        });
    }
    void Dispose() override { Stop(); }

private:
    void Stop() {
        // The flag lets Stop run twice, from the callback and again from Dispose, with one
        // removal.
        if (_signal && _listening) _signal->RemoveListener(_listener);
        _listener = 0;
        _listening = false;
    }

    S* _signal = nullptr;
    engine::di::ListenerId _listener = 0;
    bool _listening = false;
        _listening = false;
};

}  // namespace campfire
