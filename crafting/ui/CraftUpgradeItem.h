#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace campfire {

class CraftUpgrade;
class UIButtonAnimator;
class UIButtonComponent;

// One node button of the craft-upgrade tree, with the link to its parent.
class CraftUpgradeItem : public engine::Component {
public:
    static constexpr float PositionCoefficient = 228.f;

    engine::Event<const CraftUpgrade&> OnClickButton;

    engine::Image* backgroundImage = nullptr;
    engine::Image* iconImage = nullptr;
    engine::Label* levelText = nullptr;  // may be absent
    engine::RectTransform* rectTransform = nullptr;
    UIButtonComponent* button = nullptr;
    UIButtonAnimator* buttonAnimator = nullptr;
    engine::SceneObject* locker = nullptr;
    engine::SceneObject* purchasedOutline = nullptr;
    engine::SceneObject* notification = nullptr;
    engine::Color lockedWaypointColor{0.35f, 0.38f, 0.45f, 1.f};
    engine::Color unlockedWaypointColor{0.96f, 0.77f, 0.26f, 1.f};
    std::string baseItemSprite;
    std::string purchasedItemSprite;

    void SetData(const CraftUpgrade& upgrade);
    void SetWaypointImage(engine::Image& image);
    // The look of the node's state, the link's colour with it.
    void UpdateState();
    void CheckShowNotification(bool canPurchase);
    // Marks the button for the craft-upgrade tutorial.
    void AddTutorialButtonMarkerComponent();
    // As a tap does.
    void Click();

    const CraftUpgrade* Upgrade() const { return _upgrade; }
    engine::RectTransform* RectTransform() const { return rectTransform; }
    engine::Image* WaypointImage() const { return _waypointImage; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    const CraftUpgrade* _upgrade = nullptr;
    engine::Image* _waypointImage = nullptr;
    engine::Subscription _click;
};

}  // namespace campfire
