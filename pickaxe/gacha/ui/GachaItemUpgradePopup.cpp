/*
 * Runs the merge popup, where the player picks spare items of the same type to raise one item's
 * level. OnOpened makes the ingredient cards and copies the item's level and points into _level,
 * _currentPoints and _nextLevelPoints; each pick or unpick changes only this preview, moves the
 * bar and refreshes the texts and buttons. ClickOnUpgradeButton hands the preview to the item and
 * then removes the used ingredients from the model. _items and _selects run in parallel, and
 * _selectedItems holds the picked part of _items.
 */
#include "pickaxe/gacha/ui/GachaItemUpgradePopup.h"

#include <algorithm>
#include <string>

#include "core/audio/AudioService.h"
#include "core/audio/eSoundType.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "pickaxe/gacha/GachaItem.h"
#include "pickaxe/gacha/GachaItemUI.h"
#include "pickaxe/gacha/GachaItemsModel.h"
#include "pickaxe/gacha/ui/GachaItemsOrder.h"
#include "pickaxe/gacha/ui/GachaMergeItemUI.h"
#include "pickaxe/gacha/ui/GachaTexts.h"
#include "ui/buttons/UIButtonActiveVisual.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/widgets/UIProgressBar.h"
#include "ui/windows/WindowTemplates.h"

namespace campfire {

void GachaItemUpgradePopup::ReadFields(GachaItemUpgradePopup& c, const engine::ComponentFields& f) {
    f.ReadRef("itemUI", c.itemUI);
    f.ReadRef("itemNameText", c.itemNameText);
    f.Read("mergeItemTemplate", c.mergeItemTemplate);
    f.ReadObject("contentRoot", c.contentRoot);
    f.ReadRef("scrollRect", c.scrollRect);
    f.ReadRef("progressBar", c.progressBar);
    f.ReadRef("levelText", c.levelText);
    f.ReadRef("itemRarityText", c.itemRarityText);
    f.ReadRef("currentProfitValue", c.currentProfitValue);
    f.ReadRef("nextProfitValue", c.nextProfitValue);
    f.ReadObject("profitArrow", c.profitArrow);
    f.ReadRef("upgradeButton", c.upgradeButton);
    f.ReadRef("upgradeButtonText", c.upgradeButtonText);
    f.ReadRef("upgradeButtonActive", c.upgradeButtonActive);
    f.ReadRef("autoSelectButton", c.autoSelectButton);
    f.ReadRef("autoSelectButtonActive", c.autoSelectButtonActive);
    f.ReadRef("closeButton", c.closeButton);
    f.Read("commonCardColor", c.commonCardColor);
    f.Read("rareCardColor", c.rareCardColor);
    f.Read("epicCardColor", c.epicCardColor);
}

void GachaItemUpgradePopup::Inject(engine::di::Injector& injector) {
    _model = injector.TryGet<GachaItemsModel>();
    _audio = injector.TryGet<AudioService>();
}

void GachaItemUpgradePopup::Uninject() {
    _model = nullptr;
    _audio = nullptr;
}

void GachaItemUpgradePopup::OnOpened() {
    if (upgradeButton) _upgrade = upgradeButton->OnClicked.Subscribe([this] { ClickOnUpgradeButton(); });
    if (autoSelectButton) _autoSelect = autoSelectButton->OnClicked.Subscribe([this] { ClickOnAutoSelectButton(); });
    if (closeButton) _close = closeButton->OnClicked.Subscribe([this] { Close(); });
    _scroll = StartRoutine(ScrollToTop());
    // Off while the opening fills the bar, so the bar jumps straight to the item's progress; it is
    // turned on after that first SetSlider.
    _canShowSliderAnimation = false;
    GachaItem* item = WindowArgs ? WindowArgs->Item : nullptr;
    if (!_model || !_model->OwnsItem(item)) {
        engine::log::Warning("GACHA :: the merge popup was asked for an item the player does not own; it shows nothing");
        _item = nullptr;
        // Auto-select needs this lock because no cards are made on this path. The upgrade button
        // needs none, as its handler returns while _item is null.
        _isAutoSelectButtonLocked = true;
        if (autoSelectButtonActive) autoSelectButtonActive->SetButtonState(false);
        if (upgradeButtonActive) upgradeButtonActive->SetButtonState(false);
        return;
    }
    _item = item;
    if (itemUI) itemUI->SetData(*item);
    if (itemNameText) itemNameText->text = GachaTexts::Upper(item->Name());
    if (itemRarityText) {
        itemRarityText->text = GachaTexts::RarityName(item->Rarity());
        itemRarityText->color = item->Rarity() == eGachaItemRarity::Epic ? epicCardColor
                                : item->Rarity() == eGachaItemRarity::Rare ? rareCardColor
                                                                           : commonCardColor;
    }
    FillIngredients();
    _level = item->Level();
    _currentPoints = item->CurrentLevelPoints();
    _nextLevelPoints = item->NextLevelPoints();
    _extraPoints = 0.f;
    UpdateLevelText();
    UpdateProfitText();
    SetSlider(false, false);
    _canShowSliderAnimation = true;
    CheckUpgradeButtonState();
    CheckAutoSelectButtonState();
}

engine::Routine GachaItemUpgradePopup::ScrollToTop() {
    // The cards made during this opening change the size of the content, so the position is set a
    // frame later. Only y moves, to 1 for the top; x is kept.
    co_await engine::NextFrame{};
    if (scrollRect) scrollRect->SetNormalizedPosition({scrollRect->NormalizedPosition().x, 1.f});
}

void GachaItemUpgradePopup::FillIngredients() {
    std::vector<GachaItem*> ingredients = _model->GetAvailableInventoryItemsBySlotType(_item->Type(), _item);
    GachaItemsOrder::Sort(ingredients);
    for (GachaItem* ingredient : ingredients) {
        auto* widget = contentRoot ? WindowTemplates::Spawn<GachaMergeItemUI>(GetRuntime(), mergeItemTemplate, contentRoot) : nullptr;
        if (!widget) {
            engine::log::Warning("GACHA :: the merge popup cannot make an ingredient card from \"" + mergeItemTemplate + "\"");
            // One failure ends the loop, since each card uses the same template and root. It also
            // keeps the warning to one per opening instead of one per item.
            break;
        }
        widget->SetData(*ingredient);
        // Pushed together with the widget, so both lists share an index; ClickOnUpgradeButton
        // relies on that to erase the matching subscription.
        _selects.push_back(widget->OnSelect.Subscribe([this](GachaMergeItemUI& w, bool selected) { OnItemClickSelect(w, selected); }));
        _items.push_back(widget);
    }
}

void GachaItemUpgradePopup::OnItemClickSelect(GachaMergeItemUI& mergeItem, bool isSelected) {
    if (!_item || !mergeItem.Item()) return;
    // At the top level a further pick has no level left to raise. Unpicking stays allowed, so the
    // player can still take an item back.
    if (_level == _item->MaxLevel() && isSelected) return;
    _sliderTween.Kill();
    // The same call prices a pick and an unpick, so taking an item back subtracts what it had
    // added.
    const auto points = static_cast<float>(mergeItem.Item()->GetMergePoints(_item->Rarity()));
    if (isSelected) {
        mergeItem.SetSelectedState();
        const bool changed = _item->CalculateUIUpgradeLevel(points, _level, _currentPoints, _nextLevelPoints, _extraPoints);
        SetSlider(changed, false);
        if (changed) {
            UpdateLevelText();
            UpdateProfitText();
        }
        // The overflow stays in the preview, so that taking an ingredient away subtracts from it.
        if (_level == _item->MaxLevel() && _extraPoints > 0.f) {
            // With 30 points left over at the top level, _currentPoints grows by 30 and
            // _extraPoints returns to 0, so the same overflow cannot be added a second time.
            _currentPoints += _extraPoints;
            _extraPoints = 0.f;
        }
        _selectedItems.push_back(&mergeItem);
    } else {
        mergeItem.SetUnselectedState();
        const bool changed = _item->CalculateUIDowngradeLevel(points, _level, _currentPoints, _nextLevelPoints);
        SetSlider(changed, true);
        if (changed) {
            UpdateLevelText();
            UpdateProfitText();
        }
        // Both branches update the selection before the checks below, which work out the button
        // text and locks from it.
        std::erase(_selectedItems, &mergeItem);
    }
    CheckUpgradeButtonState();
    CheckAutoSelectButtonState();
    PlayTap();
}

float GachaItemUpgradePopup::Progress() const { return progressBar ? progressBar->Progress() : 0.f; }

void GachaItemUpgradePopup::SetProgress(float value) {
    if (progressBar) progressBar->SetProgress(value);
}

void GachaItemUpgradePopup::SetSlider(bool levelChanged, bool levelDown) {
    const bool atTop = _item && _level == _item->MaxLevel();
    // The share of the next level, kept within 0 to 1: 30 of 120 points gives 0.25. At the top
    // level, or when no points are needed, the bar is empty, which also avoids dividing by zero.
    const float target = atTop || _nextLevelPoints <= 0.f ? 0.f : std::clamp(_currentPoints / _nextLevelPoints, 0.f, 1.f);
    if (!_canShowSliderAnimation || !progressBar) {
        SetProgress(target);
        return;
    }
    auto& tweens = GetRuntime().Tweens();
    auto get = [this] { return Progress(); };
    auto set = [this](const float& v) { SetProgress(v); };
    if (!levelChanged) {
        _sliderTween = tweens.To<float>(get, set, target, kSliderLeg).SetLifeObject(&Object());
        return;
    }
    // A level change takes two legs. Going up from 0.8 to 0.3 of the next level, the bar runs to
    // 1, jumps to 0 and then runs to 0.3; going down it runs to 0, jumps to 1 and falls back to
    // the target.
    const float edge = levelDown ? 0.f : 1.f;
    // The second leg is kept too: a selection during it must stop it, or two legs would
    // write the bar at once.
    _sliderTween = tweens.To<float>(get, set, edge, kSliderLeg).SetLifeObject(&Object()).OnComplete([this, levelDown, target, get, set] {
        SetProgress(levelDown ? 1.f : 0.f);
        _sliderTween = GetRuntime().Tweens().To<float>(get, set, target, kSliderLeg).SetLifeObject(&Object());
    });
}

void GachaItemUpgradePopup::UpdateLevelText() {
    if (!levelText || !_item) return;
    // The gain is counted from the item's real level: a preview of 7 on an item at level 5 reads
    // "LVL 7 (+2)". When both are equal the suffix is left out.
    if (_level > _item->Level())
        levelText->text = "LVL " + std::to_string(_level) + " (+" + std::to_string(_level - _item->Level()) + ")";
    else
        levelText->text = "LVL " + std::to_string(_level);
}

void GachaItemUpgradePopup::UpdateProfitText() {
    if (!_item) return;
    if (currentProfitValue) currentProfitValue->text = GachaTexts::BaseValue(_item->GetBaseBenefitValue(0));
    const bool atTop = _item->IsMaxLevel();
    if (profitArrow) profitArrow->SetActive(!atTop);
    if (nextProfitValue) {
        nextProfitValue->Object().SetActive(!atTop);
        if (!atTop) nextProfitValue->text = GachaTexts::Percent(_item->GetBaseBenefitValue(_level - _item->Level() + 1));
    }
}

void GachaItemUpgradePopup::CheckUpgradeButtonState() {
    if (!_item) return;
    const bool atTop = _level == _item->MaxLevel();
    const bool any = !_selectedItems.empty();
    std::string text = "UPGRADE";
    // Reaching the top through picks reads "UPGRADE MAX", as there is still something to confirm;
    // with nothing picked it reads "MAXED".
    if (atTop) text = any ? "UPGRADE MAX" : "MAXED";
    _upgradeLookActive = any;
    if (upgradeButtonText) upgradeButtonText->text = text;
    if (upgradeButtonActive) upgradeButtonActive->SetButtonState(_upgradeLookActive);
    // The look only: the button stays clickable, and a click with nothing picked does nothing.
    if (upgradeButton) upgradeButton->SetInteractivity(true);
}

void GachaItemUpgradePopup::CheckAutoSelectButtonState() {
    // True for an empty list as well, which is why the next line also tests _items.
    const bool everySelected = std::all_of(_items.begin(), _items.end(), [](GachaMergeItemUI* w) { return w->IsSelected(); });
    const bool open = _item && !_items.empty() && !everySelected && _level < _item->MaxLevel() && !_item->IsMaxLevel();
    _isAutoSelectButtonLocked = !open;
    if (autoSelectButtonActive) autoSelectButtonActive->SetButtonState(open);
}

void GachaItemUpgradePopup::ClickOnAutoSelectButton() {
    if (_isAutoSelectButtonLocked || !_item) return;
    const std::vector<GachaMergeItemUI*> shown = _items;
    for (GachaMergeItemUI* widget : shown) {
        // Tested before each pick, since each one may raise the preview level; cards left over at
        // the top stay unpicked.
        if (_level >= _item->MaxLevel()) break;
        if (!widget->IsSelected()) OnItemClickSelect(*widget, true);
    }
    PlayTap();
}

void GachaItemUpgradePopup::ClickOnUpgradeButton() {
    if (_selectedItems.empty() || !_item || !_model) return;
    _item->Upgrade(_currentPoints, _level, _nextLevelPoints);
    // The items are gathered before the cards are destroyed, since the cards are the only link to
    // them here.
    std::vector<GachaItem*> merged;
    for (GachaMergeItemUI* widget : _selectedItems)
        if (widget->Item()) merged.push_back(widget->Item());
    const std::vector<GachaMergeItemUI*> selected = _selectedItems;
    _selectedItems.clear();
    for (GachaMergeItemUI* widget : selected) {
        auto it = std::find(_items.begin(), _items.end(), widget);
        if (it == _items.end()) continue;
        // The card's index is also that of its subscription: card 2 drops entry 2 of _selects. It
        // is worked out before _items.erase, which makes the iterator invalid.
        _selects.erase(_selects.begin() + (it - _items.begin()));
        _items.erase(it);
        widget->Object().Destroy();
    }
    // The cards of these items have left the lists by now, so no listed card points at an item the
    // model removes.
    if (!merged.empty()) _model->RemoveItems(merged);
    CheckUpgradeButtonState();
    UpdateLevelText();
    UpdateProfitText();
    CheckAutoSelectButtonState();
    _model->SetCompleteItemLevelUpEvent(_item->Type());
    PlayTap();
}

void GachaItemUpgradePopup::PlayTap() {
    if (_audio) _audio->PlaySound(eSoundType::UIDefaultTap);
}

void GachaItemUpgradePopup::OnAfterClose() {
    _upgrade.Reset();
    _autoSelect.Reset();
    _close.Reset();
    // The scroll routine and the slider tween both act on this popup in later frames, so they are
    // stopped before its state is cleared.
    StopRoutine(_scroll);
    _sliderTween.Kill();
    // The subscriptions and lists are emptied before the card objects are destroyed, so no list is
    // left holding a destroyed card.
    _selects.clear();
    _items.clear();
    _selectedItems.clear();
    _item = nullptr;
    if (contentRoot)
        for (auto* child : contentRoot->Children()) child->Destroy();
}

}  // namespace campfire
