#pragma once

#include "pickaxe/gacha/GachaItemUI.h"

namespace engine {
class CanvasGroup;
class ComponentFields;
class Transform;
}  // namespace engine

namespace campfire {

// A card of the loot-box opening: the gear card with a root to scale and a group to fade.
class GachaLootBoxItemUI : public GachaItemUI {
public:
    static constexpr float kShowDuration = 0.25f;

    static void ReadFields(GachaLootBoxItemUI& c, const engine::ComponentFields& f);

    engine::SceneObject* animationRoot = nullptr;  // the card itself when not set
    engine::CanvasGroup* fadeGroup = nullptr;

    engine::Transform& AnimationTransform() const;
    void Hide();
    void ShowAnimation();
};

}  // namespace campfire
