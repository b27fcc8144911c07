#pragma once

#include <functional>

namespace engine::di {
class Injector;
}

namespace campfire {

// One small piece of a tutorial or dialog script: built with its parameters, injected, started
// once, done when it calls its finish callback; then dropped.
class ATutorialStep {
public:
    virtual ~ATutorialStep() = default;

    // Takes what the step uses; the runner calls it before Start.
    virtual void Inject(engine::di::Injector& /*injector*/) {}
    virtual void Start() = 0;
    // Undoes what a step that was cut short leaves running.
    virtual void Dispose() {}

    void SetCallback(std::function<void()> callback) { _onFinish = std::move(callback); }

protected:
    void FinishStep() {
        if (auto onFinish = _onFinish) onFinish();
    }

private:
    std::function<void()> _onFinish;
};

}  // namespace campfire
