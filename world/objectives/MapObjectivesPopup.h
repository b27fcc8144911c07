#pragma once

#include "engine/core/Subscription.h"

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "core/input/ClickInfo.h"
#include "ui/windows/AWindowWithArgs.h"
#include "world/objectives/MapObjectivesPopupContext.h"
#include "world/objectives/MapObjectivesPopupRequest.h"

namespace engine {
class CanvasGroup;
class Label;
class RectTransform;
}  // namespace engine

namespace campfire {

class MapObjective;
class MapObjectiveRequireItem;
class UIButtonComponent;

// The requirements of one map objective, pinned over it on screen: one row per requirement with
// the amount held, and the button that completes it. It follows the objective while the view
// moves, fades while a finger drags the map, and closes on a tap on the map or when its
// objective leaves the screen.
class MapObjectivesPopup : public AWindowWithArgs<MapObjectivesPopupRequest> {
public:
    // Late ticks the popup stays faded after the last drag frame.
    static constexpr int kFadeTicks = 3;
    // How far the objective's anchor sits above its position.
    static constexpr float kAnchorHeight = 3.f;
    // The share of the panel's size it may leave the canvas by before the popup closes.
    static constexpr float kOffScreenMargin = 0.3f;
    static constexpr float kAlphaSnap = 0.025f;

    eWindowType WindowType() const override { return eWindowType::UnderHudPopup; }
    void Inject(engine::di::Injector& injector) override;
    void Uninject() override;

    engine::RectTransform* _body = nullptr;
    engine::CanvasGroup* _bodyCanvasGroup = nullptr;
    float _fadedOpacityLevel = 0.5f;
    float _fadeSpeedMult = 15.f;
    engine::Label* _description = nullptr;
    std::vector<MapObjectiveRequireItem*> _items;
    engine::Label* _completeButtonText = nullptr;
    UIButtonComponent* _completeButton = nullptr;

    MapObjectivesPopupContext Context;

    void TryComplete();
    void TryClose(const ClickInfo& click);
    void UpdateOpacityState() { _opacityTicker = kFadeTicks; }
    void Tick(float delta);

    MapObjective* Objective() const { return _objective; }
    // False while a requirement has no row or is short.
    bool CanComplete() const { return _canComplete; }
    // Every requirement, in row order; those past the last row have none.
    struct Requirement {
        bool currency = false;
        int type = 0;
        double count = 0.0;
        MapObjectiveRequireItem* row = nullptr;
    };
    const std::vector<Requirement>& Requirements() const { return _requirements; }
    glm::vec3 ResolutionScale() const { return resolutionScale; }

protected:
    void OnOpened() override;
    void OnBeforeClose() override;

private:
    void InitRequirements();
    void UpdateRequirements();
    void UpdatePosition();
    void CheckOpacity(float delta);
    void CloseOnce();
    void Subscribe();
    void Unsubscribe();
    engine::RectTransform* FindParentCanvasRect() const;

    MapObjective* _objective = nullptr;
    int _opacityTicker = 0;
    glm::vec3 resolutionScale{1.f, 1.f, 0.f};
    glm::vec2 screenResolution{0.f, 0.f};
    engine::RectTransform* _parentCanvasTransform = nullptr;
    std::vector<Requirement> _requirements;
    bool _canComplete = false;
    bool _closing = false;
    bool _warnedNoCamera = false;

    engine::Subscription _tickToken, _buttonToken, _clickToken, _moveToken, _currencyToken, _resourceToken;
};

}  // namespace campfire
