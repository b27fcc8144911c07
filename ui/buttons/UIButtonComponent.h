#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "ui/buttons/AButtonClickStrategy.h"
#include "ui/buttons/CustomButtonState.h"
#include "ui/buttons/IUIButton.h"

namespace campfire {

// The game's button: takes the pointer down, up and click of its rectangle and hands them to
// its click strategy, which fires OnPreClick (feedback) and OnClicked (the action).
class UIButtonComponent : public engine::Component,
                          public IUIButton,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IPointerClickHandler {
public:
    engine::Event<> OnPreClick;
    engine::Event<> OnClicked;
    engine::Event<> OnClickedDisabled;
    engine::Event<bool> OnInteractivityUpdate;
    engine::Event<> OnStrategyUpdate;
    // The raw press and release over the button, for its look components (the canvas hands each
    // pointer event to one handler, the button).
    engine::Event<> OnPressed;
    engine::Event<> OnReleased;
    // The plain button click: every completed tap on an interactable, active button, at once and
    // whatever the strategy holds back (tab rows act on it, so quick taps are never lost).
    engine::Event<> onClick;

    bool _interactable = true;
    int _inputDelayMs = 125;
    std::string strategyName;  // empty: ButtonSingleClickStrategy

    bool IsInteractable() const override { return _interactable; }
    void SetInteractivity(bool interactable);
    template <class T>
    void SetClickStrategy() {
        if (_clickStrategy && _clickStrategyType == std::type_index(typeid(T))) return;
        SetNewClickStrategy(std::make_unique<T>(*this, ClickRaiser(), static_cast<float>(_inputDelayMs) / 1000.f, PreClickRaiser()),
                            typeid(T));
    }
    // Installs the strategy named (one of the four strategy class names); an unknown name is
    // logged and the default is used.
    void SetClickStrategyByName(const std::string& name);
    void ClearCallbacks();

    // The pointer, as the canvas delivers it over the button's rectangle.
    void OnPointerDown();
    void OnPointerUp();
    void OnPointerClick();
    void OnPointerDown(engine::PointerEventData&) override { OnPointerDown(); }
    void OnPointerUp(engine::PointerEventData&) override { OnPointerUp(); }
    void OnPointerClick(engine::PointerEventData&) override { OnPointerClick(); }

    CustomButtonState State() const { return _state; }
    AButtonClickStrategy* Strategy() const { return _clickStrategy.get(); }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::function<void()> ClickRaiser();
    std::function<void()> PreClickRaiser();
    void SetNewClickStrategy(std::unique_ptr<AButtonClickStrategy> strategy, std::type_index type);

    CustomButtonState _state = CustomButtonState::Bttn_Ready;
    std::unique_ptr<AButtonClickStrategy> _clickStrategy;
    std::type_index _clickStrategyType = typeid(void);
};

}  // namespace campfire
