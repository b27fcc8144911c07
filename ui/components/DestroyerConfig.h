/*
 * Holds a delay, a target and two hooks: Run calls the one that starts the wait, and Finish the
 * one set by the user.
 */
#pragma once

#include <functional>

#include "ui/components/DestroyerStoreTarget.h"

namespace campfire {

// A forward declaration is enough for the friend line, and the component's header already includes
// this one.
class DestroyerComponent;

// The fluent set-up of a destroyer: `component.DestroyerConfig().SetDelay(1).SetCallback(f).Run()`.
// Clearing keeps the callback.
class DestroyerConfig {
public:
    static constexpr float kDefaultDelay = 0.25f;

    DestroyerConfig& SetDelay(float delay);
    DestroyerConfig& SetDestroyType(DestroyerStoreTarget target);
    DestroyerConfig& SetCallback(std::function<void()> callback);
    DestroyerConfig& ClearConfig();
    void Run();
    void Finish();
    float Delay() const { return _delay; }
    DestroyerStoreTarget Target() const { return _target; }

private:
    friend class DestroyerComponent;
    // Set by DestroyerComponent through its friendship, as there is no public setter; in a
    // configuration made on its own it is empty and Run does nothing.
    std::function<void()> _start;
    std::function<void()> _onFinished;
    float _delay = kDefaultDelay;
    DestroyerStoreTarget _target = DestroyerStoreTarget::DestroyObject;
};

}  // namespace campfire
