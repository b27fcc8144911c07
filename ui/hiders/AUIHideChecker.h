#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace engine::di {
class Injector;
}

namespace campfire {

// One condition of a hider. Live from Setup to Dispose; reports a change of CanShow through the
// hider's callback. The hider injects it (checkers are not views).
class AUIHideChecker : public engine::Component {
public:
    bool CanShow = true;

    virtual void InjectChecker(engine::di::Injector& /*injector*/) {}
    // Stores the callback, starts from CanShow true, checks, then listens to its sources.
    virtual void Setup(std::function<void()> callback);
    virtual void Dispose();
    virtual void CheckConditions() = 0;

    void SetHideState(bool canShow);
    void TriggerUpdate();
    bool IsLive() const { return _subscribed; }

protected:
    virtual void Subscribe() {}
    virtual void Unsubscribe() {}

private:
    std::function<void()> _onUpdateCallback;
    bool _subscribed = false;
};

}  // namespace campfire
