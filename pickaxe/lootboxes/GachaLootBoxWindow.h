#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/anim/Tween.h"
#include "engine/core/Subscription.h"
#include "pickaxe/lootboxes/GachaLootBoxWindowRequest.h"
#include "ui/windows/AWindowWithArgs.h"

namespace engine {
class CanvasGroup;
class ComponentFields;
class SceneObject;
}  // namespace engine

namespace campfire {

class AudioService;
class GachaItem;
class GachaLootBoxItemUI;
class LootBoxRender;
class LootBoxesModel;
class UIButtonComponent;

// The opening of a loot box: a tap opens the box and shows the first card, each further tap
// the next (or lands a card still flying in), the tap after the last card lays all of them out
// in a grid, and the close panel then closes the window.
class GachaLootBoxWindow : public AWindowWithArgs<GachaLootBoxWindowRequest> {
public:
    static constexpr float kCardFadeDelay = 0.15f;
    static constexpr float kCardFadeDuration = 0.35f;
    static constexpr float kCardRiseDuration = 0.3f;
    static constexpr float kCardRise = 75.f;
    static constexpr float kCardScaleYDuration = 0.2f;
    static constexpr float kCardScaleXDelay = 0.2f;
    static constexpr float kCardScaleXDuration = 0.35f;
    static constexpr float kCardSettleDelay = 0.45f;
    static constexpr float kCardSettleDuration = 0.15f;
    static constexpr float kTapBlock = 0.25f;
    static constexpr float kGridCardsInterval = 0.1f;
    static constexpr float kClosePanelFade = 0.25f;

    static void ReadFields(GachaLootBoxWindow& c, const engine::ComponentFields& f);

    eWindowType WindowType() const override { return eWindowType::Window; }
    void Inject(engine::di::Injector& injector) override;

    UIButtonComponent* _tapButton = nullptr;
    GachaLootBoxItemUI* lootBoxCard = nullptr;
    glm::vec2 _cardStartPosition{0.f, 0.f};
    glm::vec2 _cardFinishPosition{0.f, 0.f};
    engine::SceneObject* _gridRoot = nullptr;
    std::string _cardTemplate;  // "Windows/<name>"
    engine::CanvasGroup* _closePanel = nullptr;
    UIButtonComponent* _closeButton = nullptr;
    engine::SceneObject* _tapHint = nullptr;  // hidden once there is nothing left to tap for

    void ClickOnButton();

    bool IsLootBoxOpened() const { return _isLootBoxOpened; }
    bool CanClick() const { return _canClick; }
    bool IsCardAnimationPlaying() const { return _isCardAnimationPlaying; }
    bool IsAllCardsShown() const { return _isAllCardsShown; }
    int ItemsLeft() const { return _itemsLeft; }
    // The grid's cards, in list order.
    std::vector<GachaLootBoxItemUI*> GridCards() const;

protected:
    void OnOpened() override;
    void OnAfterClose() override;

private:
    void Init();
    void ShowNewCardAnimation();
    void ShowCurrentCardImmediately();
    void OnCardLanded();
    void BlockTaps();
    void ShowAllCards();
    void StopCardTweens();
    void Play(int sound);

    LootBoxesModel* _lootBoxes = nullptr;
    AudioService* _audio = nullptr;
    std::vector<GachaItem*> _gachaItems;
    bool _isLootBoxOpened = false;
    bool _canClick = false;
    bool _isCardAnimationPlaying = false;
    bool _isAllCardsShown = false;
    int _itemsToGetNumber = 0;
    int _currentItemIndex = 0;
    int _itemsLeft = 0;
    LootBoxRender* _lootBoxRender = nullptr;
    std::vector<engine::anim::Tween> _cardTweens;
    engine::anim::Tween _block;
    engine::anim::Tween _grid;
    engine::Subscription _tap;
    engine::Subscription _close;
};

}  // namespace campfire
