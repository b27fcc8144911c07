/*
 * Runs the reveal of a loot box as a small state machine driven by taps. Opening subscribes the
 * buttons and resets the reveal state in Init; ClickOnButton then picks the step from the flags:
 * open the box, land the flying card, show the next one, or lay out the grid. One card object is
 * reused for the reveals, while the grid spawns a card per item. Taps pause briefly after a
 * landing, and closing stops the tweens, drops the item list and empties the grid. The box model
 * is optional throughout.
 */
#include "pickaxe/lootboxes/GachaLootBoxWindow.h"

#include <glm/vec3.hpp>

#include "core/audio/AudioService.h"
#include "core/audio/eSoundType.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "pickaxe/gacha/GachaLootBoxItemUI.h"
#include "pickaxe/lootboxes/LootBoxRender.h"
#include "pickaxe/lootboxes/LootBoxesModel.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/windows/WindowTemplates.h"

namespace campfire {

using engine::anim::EaseCurve;

void GachaLootBoxWindow::ReadFields(GachaLootBoxWindow& c, const engine::ComponentFields& f) {
    f.ReadRef("_tapButton", c._tapButton);
    f.ReadRef("lootBoxCard", c.lootBoxCard);
    f.Read("_cardStartPosition", c._cardStartPosition);
    f.Read("_cardFinishPosition", c._cardFinishPosition);
    f.ReadObject("_gridRoot", c._gridRoot);
    f.Read("_cardTemplate", c._cardTemplate);
    f.ReadRef("_closePanel", c._closePanel);
    f.ReadRef("_closeButton", c._closeButton);
    f.ReadObject("_tapHint", c._tapHint);
}

void GachaLootBoxWindow::Inject(engine::di::Injector& injector) {
    _lootBoxes = injector.TryGet<LootBoxesModel>();
    _audio = injector.TryGet<AudioService>();
}

void GachaLootBoxWindow::OnOpened() {
    if (_tapButton) _tap = _tapButton->onClick.Subscribe([this] { ClickOnButton(); });
    if (_closeButton) _close = _closeButton->OnClicked.Subscribe([this] { Close(); });
    Init();
}

void GachaLootBoxWindow::Init() {
    if (_closePanel) {
        _closePanel->alpha = 0.f;
        _closePanel->blocksRaycasts = false;
    }
    if (lootBoxCard) lootBoxCard->Object().SetActive(false);
    if (_tapHint) _tapHint->SetActive(true);
    // Read once per opening, so LootBoxRenderController::Show must have stored the render before
    // this window opens; with null the reveal runs without one.
    _lootBoxRender = _lootBoxes ? _lootBoxes->CurrentLootBoxRender() : nullptr;
    _isLootBoxOpened = false;
    _isCardAnimationPlaying = false;
    _isAllCardsShown = false;
    _canClick = true;
    _gachaItems = WindowArgs ? WindowArgs->GachaItems : std::vector<GachaItem*>{};
    _itemsToGetNumber = static_cast<int>(_gachaItems.size());
    _currentItemIndex = 0;
    _itemsLeft = _itemsToGetNumber;
    if (_lootBoxRender) _lootBoxRender->SetCardsCount(_itemsLeft);
    if (_itemsToGetNumber == 0) {
        // Nothing to reveal: the first tap would read past the list. The way out is shown at once.
        engine::log::Warning("GACHA :: the loot box holds no item; only the close panel is shown");
        _isAllCardsShown = true;
        _canClick = false;
        if (_tapHint) _tapHint->SetActive(false);
        if (_lootBoxRender) _lootBoxRender->HideCardCount();
        if (_closePanel) {
            _closePanel->alpha = 1.f;
            _closePanel->blocksRaycasts = true;
        }
    }
}

// With two items and unhurried taps, the first opens the box and shows card 1 (one left), the
// second shows card 2 (none left), and the third lays out the grid. A tap during a flight only
// lands that card, so it adds one tap to the count.
void GachaLootBoxWindow::ClickOnButton() {
    if (!_canClick || _isAllCardsShown) return;
    if (!_isLootBoxOpened) {
        _isLootBoxOpened = true;
        if (_lootBoxRender) _lootBoxRender->PlayOpenAnimation();
        ShowNewCardAnimation();
        return;
    }
    if (_isCardAnimationPlaying) {
        ShowCurrentCardImmediately();
        return;
    }
    if (_itemsLeft <= 0)
        ShowAllCards();
    else
        ShowNewCardAnimation();
}

// Puts the shared card back in its start pose and flies it in, with the tweens created together
// and staggered by delays. In seconds from the tap: fade 0.15 to 0.5, height 0.15 to 0.35, width
// 0.2 to 0.55, first move 0.15 to 0.45, settle 0.45 to 0.6. The settle ends last, so its
// completion marks the landing.
void GachaLootBoxWindow::ShowNewCardAnimation() {
    if (!lootBoxCard || _currentItemIndex >= _itemsToGetNumber) return;
    _isCardAnimationPlaying = true;
    lootBoxCard->Object().SetActive(true);
    if (_lootBoxRender) _lootBoxRender->PlayCardAnimation();
    if (GachaItem* item = _gachaItems[static_cast<std::size_t>(_currentItemIndex)]) lootBoxCard->SetData(*item);
    ++_currentItemIndex;
    _itemsLeft = _itemsToGetNumber - _currentItemIndex;
    if (_lootBoxRender) _lootBoxRender->SetCardsCount(_itemsLeft);

    StopCardTweens();
    auto& tweens = GetRuntime().Tweens();
    engine::Transform& scale = lootBoxCard->AnimationTransform();
    auto* rect = lootBoxCard->GetComponent<engine::RectTransform>();
    if (rect) rect->anchoredPosition = _cardStartPosition;
    scale.SetLocalScale({0.f, 0.5f, 1.f});
    if (lootBoxCard->fadeGroup) lootBoxCard->fadeGroup->alpha = 0.f;

    // Each tween reads the current scale and writes back one component, so the overlapping width
    // and height tweens do not undo each other. The pointer is captured by value because the
    // callbacks outlive this call.
    auto axis = [&tweens, &scale, this](int i, float delay, float duration) {
        engine::Transform* t = &scale;
        _cardTweens.push_back(tweens.To<float>([t, i] { return t->LocalScale()[i]; },
                                               [t, i](const float& v) {
                                                   glm::vec3 s = t->LocalScale();
                                                   s[i] = v;
                                                   t->SetLocalScale(s);
                                               },
                                               1.f, duration)
                                  .SetDelay(delay)
                                  .SetEase(EaseCurve::OutSine)
                                  .SetLifeObject(&lootBoxCard->Object()));
    };
    if (lootBoxCard->fadeGroup) _cardTweens.push_back(tweens.Fade(*lootBoxCard->fadeGroup, 1.f, kCardFadeDuration).SetDelay(kCardFadeDelay));
    axis(1, kCardFadeDelay, kCardScaleYDuration);
    axis(0, kCardScaleXDelay, kCardScaleXDuration);
    if (rect) {
        // Aims at the finish y minus kCardRise: for a finish y of 0 the card reaches -75, and the
        // second move covers the rest. That move's 0.45 delay equals 0.15 + 0.3, so it starts as
        // this one ends.
        _cardTweens.push_back(tweens.AnchoredMove(*rect, _cardFinishPosition + glm::vec2(0.f, -kCardRise), kCardRiseDuration)
                                  .SetDelay(kCardFadeDelay)
                                  .SetEase(EaseCurve::OutSine));
        _cardTweens.push_back(tweens.AnchoredMove(*rect, _cardFinishPosition, kCardSettleDuration)
                                  .SetDelay(kCardSettleDelay)
                                  .SetEase(EaseCurve::OutSine)
                                  .OnComplete([this] { OnCardLanded(); }));
    } else {
        // Without a rectangle there is no move to finish, so an empty tween of the same 0.6 s
        // total reports the landing.
        _cardTweens.push_back(tweens.Progress({}, [](float) {}, kCardSettleDelay + kCardSettleDuration).OnComplete([this] { OnCardLanded(); }));
    }
    if (_itemsLeft <= 0 && _lootBoxRender) _lootBoxRender->HideCardCount();
    Play(static_cast<int>(eSoundType::LootBoxOpen));
}

void GachaLootBoxWindow::OnCardLanded() {
    _cardTweens.clear();
    _isCardAnimationPlaying = false;
    Play(static_cast<int>(eSoundType::LootBoxCard));
    BlockTaps();
}

// Puts the card in the pose the tweens would have reached. They are killed first, since a live one
// would write over the pose and later report a second landing.
void GachaLootBoxWindow::ShowCurrentCardImmediately() {
    StopCardTweens();
    if (auto* rect = lootBoxCard->GetComponent<engine::RectTransform>()) rect->anchoredPosition = _cardFinishPosition;
    lootBoxCard->AnimationTransform().SetLocalScale(glm::vec3(1.f));
    if (lootBoxCard->fadeGroup) lootBoxCard->fadeGroup->alpha = 1.f;
    _isCardAnimationPlaying = false;
    if (_itemsLeft <= 0 && _lootBoxRender) _lootBoxRender->HideCardCount();
    Play(static_cast<int>(eSoundType::LootBoxCard));
    BlockTaps();
}

// Ignores taps for kTapBlock after a landing, so a quick second tap does not skip past the card.
// The older timer is killed so it cannot re-enable taps early.
void GachaLootBoxWindow::BlockTaps() {
    _canClick = false;
    _block.Kill();
    _block = GetRuntime().Tweens().Progress({}, [](float) {}, kTapBlock).SetLifeObject(&Object()).OnComplete([this] { _canClick = true; });
}

void GachaLootBoxWindow::ShowAllCards() {
    if (lootBoxCard) lootBoxCard->Object().SetActive(false);
    _isAllCardsShown = true;
    _canClick = false;
    if (_tapHint) _tapHint->SetActive(false);
    std::vector<GachaLootBoxItemUI*> cards;
    for (GachaItem* item : _gachaItems) {
        auto* card = _gridRoot ? WindowTemplates::Spawn<GachaLootBoxItemUI>(GetRuntime(), _cardTemplate, _gridRoot) : nullptr;
        if (!card) {
            engine::log::Warning("GACHA :: the loot-box window cannot make a grid card from \"" + _cardTemplate + "\"");
            // The rest would use the same template and root, so the loop ends here; the close
            // panel still appears after the cards made so far.
            break;
        }
        if (item) card->SetData(*item);
        card->AnimationTransform().SetLocalScale(glm::vec3(0.f));
        cards.push_back(card);
    }
    auto sequence = GetRuntime().Tweens().NewSequence();
    // Card i appears at i * 0.1 s and the close panel follows one interval after the last: at 0.5
    // s with 5 cards, or at once with none. The panel takes input as soon as its fade starts.
    for (std::size_t i = 0; i < cards.size(); ++i) {
        engine::SceneObject* object = &cards[i]->Object();
        GachaLootBoxItemUI* card = cards[i];
        sequence.InsertCallback(static_cast<float>(i) * kGridCardsInterval, [object, card] {
            if (!object->IsDestroyed()) card->ShowAnimation();
        });
    }
    sequence.InsertCallback(static_cast<float>(cards.size()) * kGridCardsInterval, [this] {
        if (!_closePanel) return;
        _closePanel->blocksRaycasts = true;
        GetRuntime().Tweens().Fade(*_closePanel, 1.f, kClosePanelFade);
    });
    sequence.SetLifeObject(&Object());
    _grid = sequence;
}

std::vector<GachaLootBoxItemUI*> GachaLootBoxWindow::GridCards() const {
    std::vector<GachaLootBoxItemUI*> cards;
    if (!_gridRoot) return cards;
    for (auto* child : _gridRoot->Children())
        if (auto* card = child->GetComponent<GachaLootBoxItemUI>(); card && !child->IsDestroyed()) cards.push_back(card);
    return cards;
}

void GachaLootBoxWindow::StopCardTweens() {
    for (auto& t : _cardTweens) t.Kill();
    _cardTweens.clear();
}

void GachaLootBoxWindow::Play(int sound) {
    if (_audio) _audio->PlaySound(static_cast<eSoundType>(sound));
}

// Killing the tap block and the grid sequence keeps their callbacks from acting on a closed
// window; emptying the grid lets the next opening start without old cards.
void GachaLootBoxWindow::OnAfterClose() {
    _tap.Reset();
    _close.Reset();
    StopCardTweens();
    _block.Kill();
    _grid.Kill();
    _gachaItems.clear();
    if (_gridRoot)
        for (auto* child : _gridRoot->Children()) child->Destroy();
}

}  // namespace campfire
