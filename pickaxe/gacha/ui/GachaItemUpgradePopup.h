/*
 * Holds a merge while the player composes it: the target item, one widget per possible ingredient,
 * the picked widgets, and a preview of level and points in members of its own, apart from the
 * item. Taps reach it through the OnSelect event of GachaMergeItemUI, and the two click methods
 * stand for the popup's own buttons. The getters show the preview and button state without letting
 * a caller change them.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Subscription.h"
#include "engine/math/Color.h"
#include "engine/routines/Routine.h"
#include "pickaxe/gacha/ui/GachaItemUpgradePopupRequest.h"
#include "ui/windows/AWindowWithArgs.h"

namespace engine {
// Forward declarations are enough for types used here only through pointers and references. Tween,
// Color, Subscription and RoutineHandle are held by value, so their full headers are included
// above.
class ComponentFields;
class Label;
class SceneObject;
class ScrollRect;
}  // namespace engine

namespace campfire {

class AudioService;
class GachaItem;
class GachaItemUI;
class GachaItemsModel;
class GachaMergeItemUI;
class UIButtonActiveVisual;
class UIButtonComponent;
class UIProgressBar;

// The merge popup: the other unworn items of the kind as ingredients; each pick previews the
// level the item would reach, and the upgrade merges the picked ones into it. Nothing is
// stored before the upgrade.
class GachaItemUpgradePopup : public AWindowWithArgs<GachaItemUpgradePopupRequest> {
public:
    static constexpr float kSliderLeg = 0.15f;

    static void ReadFields(GachaItemUpgradePopup& c, const engine::ComponentFields& f);

    eWindowType WindowType() const override { return eWindowType::Popup; }
    void Inject(engine::di::Injector& injector) override;
    void Uninject() override;

    GachaItemUI* itemUI = nullptr;
    engine::Label* itemNameText = nullptr;
    std::string mergeItemTemplate;  // "Windows/<name>": a GachaMergeItemUI
    engine::SceneObject* contentRoot = nullptr;
    engine::ScrollRect* scrollRect = nullptr;
    UIProgressBar* progressBar = nullptr;
    engine::Label* levelText = nullptr;
    engine::Label* itemRarityText = nullptr;
    engine::Label* currentProfitValue = nullptr;
    engine::Label* nextProfitValue = nullptr;
    engine::SceneObject* profitArrow = nullptr;
    UIButtonComponent* upgradeButton = nullptr;
    engine::Label* upgradeButtonText = nullptr;
    UIButtonActiveVisual* upgradeButtonActive = nullptr;
    UIButtonComponent* autoSelectButton = nullptr;
    UIButtonActiveVisual* autoSelectButtonActive = nullptr;
    UIButtonComponent* closeButton = nullptr;
    // The three card colours stay white until other values are written into them.
    engine::Color commonCardColor = engine::Color::White();
    engine::Color rareCardColor = engine::Color::White();
    engine::Color epicCardColor = engine::Color::White();

    // The parameters match GachaMergeItemUI::OnSelect: the tapped widget and the state it asks
    // for, the opposite of its present one. The widget does not change its own look on a tap, so a
    // refused pick leaves nothing to undo.
    void OnItemClickSelect(GachaMergeItemUI& mergeItem, bool isSelected);
    void ClickOnUpgradeButton();
    void ClickOnAutoSelectButton();

    GachaItem* Item() const { return _item; }
    // This and Selected() return the live vectors, not copies. A caller that loops over one while
    // picking or dropping items should copy it first, because a change to the vector can
    // invalidate its iterators.
    const std::vector<GachaMergeItemUI*>& Ingredients() const { return _items; }
    const std::vector<GachaMergeItemUI*>& Selected() const { return _selectedItems; }
    int PreviewLevel() const { return _level; }
    float PreviewPoints() const { return _currentPoints; }
    float PreviewNextLevelPoints() const { return _nextLevelPoints; }
    bool IsAutoSelectLocked() const { return _isAutoSelectButtonLocked; }
    bool IsUpgradeLookActive() const { return _upgradeLookActive; }

protected:
    void OnOpened() override;
    void OnAfterClose() override;

private:
    void FillIngredients();
    void SetSlider(bool levelChanged, bool levelDown);
    void UpdateLevelText();
    void UpdateProfitText();
    void CheckUpgradeButtonState();
    void CheckAutoSelectButtonState();
    void PlayTap();
    engine::Routine ScrollToTop();
    void SetProgress(float value);
    float Progress() const;

    GachaItemsModel* _model = nullptr;
    AudioService* _audio = nullptr;
    GachaItem* _item = nullptr;
    // Plain pointers: clearing this vector or the next one forgets the widgets but does not
    // destroy them.
    std::vector<GachaMergeItemUI*> _items;
    std::vector<GachaMergeItemUI*> _selectedItems;
    // Entry i belongs to _items[i], so the two vectors have to be filled, cleared and reordered
    // together.
    std::vector<engine::Subscription> _selects;  // by widget, in _items' order
    int _level = 1;
    float _currentPoints = 0.f;
    float _nextLevelPoints = 0.f;
    float _extraPoints = 0.f;
    bool _canShowSliderAnimation = false;
    // Starts locked, so IsAutoSelectLocked() answers true until something unlocks it.
    bool _isAutoSelectButtonLocked = true;
    bool _upgradeLookActive = false;
    engine::anim::Tween _sliderTween;
    engine::Subscription _upgrade;
    engine::Subscription _autoSelect;
    engine::Subscription _close;
    engine::RoutineHandle _scroll;
};

}  // namespace campfire
