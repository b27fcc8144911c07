#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

namespace campfire {

class UIButtonComponent;
class WindowShadingClick;

// Hands a button's clicks to the tutorial step waiting for them. The button's own click
// handling runs as always; the handler only adds the step's listener.
class TutorialButtonsHandler : public engine::Component {
public:
    TutorialButtonsHandler() { _generation.fetch_add(1, std::memory_order_relaxed); }
    ~TutorialButtonsHandler() override { _generation.fetch_add(1, std::memory_order_relaxed); }
    // Moves on whenever a handler is made or deleted, so a lookup of one can be kept until then.
    static std::uint64_t Generation() { return _generation.load(std::memory_order_relaxed); }

    UIButtonComponent* _buttonComponent = nullptr;  // authored, or bound at run time
    WindowShadingClick* _shadingClick = nullptr;    // a popup shading's tap, authored

    // Binds the button's clicks (once); a button bound earlier is not released.
    void SetTargetUiButtonComponent(UIButtonComponent* button);
    UIButtonComponent* Target() const { return _buttonComponent; }

    // The one listener of the moment.
    void SubscribeOnClickAction(std::function<void()> callback) { _clickAction = std::move(callback); }
    void UnsubscribeOnClickAction() { _clickAction = nullptr; }
    bool HasClickAction() const { return static_cast<bool>(_clickAction); }
    void ButtonClick();
    void SetInteract(bool interact);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Bind(UIButtonComponent* button);

    std::function<void()> _clickAction;
    std::vector<engine::Subscription> _clicks;
    std::vector<UIButtonComponent*> _bound;
    static inline std::atomic<std::uint64_t> _generation{0};
};

}  // namespace campfire
