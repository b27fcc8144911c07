/*
 * Fills the roster with one card per survivor and keeps it in step with the models. Init copies
 * the context, builds both panels and then listens for unlocks, level-ups and currency changes. An
 * unlock rebuilds all the cards, a level-up only reorders them, and a currency change only
 * refreshes their upgrade marks. Card clicks go out as a popup request or an alert request.
 */
#include "survivors/ui/SurvivorsTab.h"

#include <algorithm>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/routines/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "survivors/Survivor.h"
#include "survivors/SurvivorsModel.h"
#include "survivors/ui/SurvivorCard.h"
#include "survivors/ui/SurvivorLockedCard.h"
#include "survivors/ui/SurvivorUpgradePopupRequest.h"
#include "survivors/ui/UiTemplateSpawner.h"
#include "ui/alerts/AlertsModel.h"
#include "ui/alerts/CustomTextAlertRequest.h"
#include "ui/windows/WindowsService.h"
#include "world/storage/StorageModel.h"

namespace campfire {

// Expects an empty tab, since the two panel builders append to the card lists. SurvivorsWindow
// provides for this by calling ClearData after each close.
void SurvivorsTab::Init(const SurvivorsWindowContext& context) {
    _context = context;
    SetUnlockedPanel();
    SetLockedPanel();
    // Drops the model subscriptions of an earlier Init before new ones are made; the card click
    // subscriptions are held apart in _cardClicks and survive this.
    Unsubscribe();
    if (_context.SurvivorsModel) {
        _unlocked = _context.SurvivorsModel->OnSurvivorUnlocked.Subscribe([this](Survivor*) { OnSurvivorUnlocked(); });
        _levelUp = _context.SurvivorsModel->OnSurvivorLevelUp.Subscribe([this] { OnSurvivorLevelUp(); });
    }
    if (_context.StorageModel) _currency = _context.StorageModel->OnCurrencyUpdated.Subscribe([this](eStorageItem i) { OnCurrencyUpdated(i); });
    StartRoutine([this]() -> engine::Routine {
        // Waits a frame, so the scroll position is set after the cards were created rather than in
        // the same call. Only y changes, to 1; x keeps its value.
        co_await engine::NextFrame{};
        if (scrollRect) scrollRect->SetNormalizedPosition({scrollRect->NormalizedPosition().x, 1.f});
    });
}

void SurvivorsTab::SetUnlockedPanel() {
    const auto list = _context.SurvivorsModel ? _context.SurvivorsModel->GetUnlockedSurvivors() : std::vector<Survivor*>{};
    if (unlockedPanel) unlockedPanel->SetActive(!list.empty());
    if (list.empty()) return;
    for (Survivor* s : list) {
        auto* card = UiTemplateSpawner::Spawn<SurvivorCard>(GetRuntime(), cardTemplate, unlockedContent ? unlockedContent : &Object());
        // A failed spawn ends the build here, as the same template would be used for the remaining
        // survivors. Cards already made stay listed.
        if (!card) return;
        card->SetData(s);
        _cardClicks.push_back(card->OnClickedButton.Subscribe([this](Survivor* survivor) { OnClickOnSurvivorCard(survivor); }));
        _unlockedCards.push_back(card);
    }
    SortUnlockedCards();
    CheckSurvivorsForUpgradeNotification();
}

void SurvivorsTab::SetLockedPanel() {
    const auto list = _context.SurvivorsModel ? _context.SurvivorsModel->GetLockedSurvivors() : std::vector<Survivor*>{};
    if (lockedPanel) lockedPanel->SetActive(!list.empty());
    if (list.empty()) return;
    for (Survivor* s : list) {
        auto* card = UiTemplateSpawner::Spawn<SurvivorLockedCard>(GetRuntime(), lockedCardTemplate, lockedContent ? lockedContent : &Object());
        if (!card) return;
        card->SetData(s);
        _cardClicks.push_back(card->OnClickedButton.Subscribe([this] { OnClickOnSurvivorLockedCard(); }));
        _lockedCards.push_back(card);
    }
}

void SurvivorsTab::SortUnlockedCards() {
    // The stable sort keeps cards of equal level in their previous order. Levels 2, 5, 2 become 5,
    // 2, 2 with the two 2s unswapped, and the sibling indices 0, 1, 2 then carry that order into
    // the scene.
    std::stable_sort(_unlockedCards.begin(), _unlockedCards.end(),
                     [](SurvivorCard* a, SurvivorCard* b) { return a->GetSurvivor()->Level() > b->GetSurvivor()->Level(); });
    for (std::size_t i = 0; i < _unlockedCards.size(); ++i) _unlockedCards[i]->Object().SetSiblingIndex(static_cast<int>(i));
}

void SurvivorsTab::CheckSurvivorsForUpgradeNotification() {
    for (auto* card : _unlockedCards)
        card->ShowUpgradeNotification(_context.SurvivorsModel && _context.SurvivorsModel->CanUpgradeSurvivor(*card->GetSurvivor()));
}

void SurvivorsTab::OnClickOnSurvivorCard(Survivor* survivor) {
    if (!_context.WindowsService || !survivor) return;
    auto request = std::make_shared<SurvivorUpgradePopupRequest>();
    request->Survivor = survivor;
    _context.WindowsService->RequestWindow(std::move(request));
}

void SurvivorsTab::OnClickOnSurvivorLockedCard() {
    if (!_context.AlertsModel) return;
    auto request = std::make_shared<CustomTextAlertRequest>();
    request->Text = kLockedText;
    request->PositionUV = kLockedAlertPosition;
    _context.AlertsModel->RequestAlert(request);
}

void SurvivorsTab::OnSurvivorUnlocked() {
    // The clear must come first, or the rebuilt cards would be added to the old ones.
    ClearData();
    SetUnlockedPanel();
    SetLockedPanel();
}

void SurvivorsTab::OnCurrencyUpdated(eStorageItem item) {
    if (item == eStorageItem::Soft) CheckSurvivorsForUpgradeNotification();
}

void SurvivorsTab::ClearData() {
    // The click subscriptions go before the cards they listen to are destroyed. The content
    // objects lose all their children, whatever those are, so nothing permanent should be placed
    // under them.
    _cardClicks.clear();
    for (auto* content : {unlockedContent, lockedContent})
        if (content)
            for (auto* child : content->Children()) child->Destroy();
    _unlockedCards.clear();
    _lockedCards.clear();
}

void SurvivorsTab::Unsubscribe() {
    _unlocked.Reset();
    _levelUp.Reset();
    _currency.Reset();
}

}  // namespace campfire
