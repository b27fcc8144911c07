#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "engine/math/Color.h"
#include "pickaxe/popups/PickaxeLootPopupContext.h"
#include "pickaxe/popups/PickaxeLootPopupRequest.h"
#include "pickaxe/popups/eDowngradeType.h"
#include "ui/windows/AWindowWithArgs.h"

namespace engine {
class ComponentFields;
class Label;
class SceneObject;
}  // namespace engine

namespace campfire {

class PickaxeItemInfoPanel;
class UIButtonComponent;

// A looted piece beside the one worn in its slot, with the power it would make: equip it or drop
// it for coins, held back once by a warning when the choice looks like a mistake.
class PickaxeLootPopup : public AWindowWithArgs<PickaxeLootPopupRequest> {
public:
    static void ReadFields(PickaxeLootPopup& c, const engine::ComponentFields& f);

    // "+" before a gain of at least one whole point.
    static std::string PowerDifferenceText(float difference);

    PickaxeLootPopup() { HoldsLootedItem = true; }
    eWindowType WindowType() const override { return eWindowType::Popup; }
    void Inject(engine::di::Injector& injector) override;
    void Uninject() override;

    engine::SceneObject* _oldItemHolder = nullptr;
    PickaxeItemInfoPanel* _oldItemPanel = nullptr;
    PickaxeItemInfoPanel* _newItemPanel = nullptr;
    engine::Label* _powerDifference = nullptr;
    engine::Color _defaultColor = engine::Color::White();
    engine::Color _upgradeColor = engine::Color::White();
    engine::Color _downgradeColor = engine::Color::White();
    UIButtonComponent* _equipButton = nullptr;
    UIButtonComponent* _dropButton = nullptr;

    PickaxeLootPopupContext Context;

    void OnEquip();
    void OnDrop();
    bool Warned() const { return _warned; }
    const PickaxePlayerEquip& NewItem() const { return _newItem; }
    const PickaxePlayerEquip& OldItem() const { return _oldItem; }

protected:
    void OnOpened() override;
    void OnBeforeClose() override;

private:
    bool IsTutorialRunning() const;
    void Warn(eDowngradeType type);
    void Drop();

    PickaxePlayerEquip _oldItem;
    PickaxePlayerEquip _newItem;
    float _oldPower = 0.f;
    float _newPower = 0.f;
    bool _warned = false;
    engine::Subscription _equip, _drop;
};

}  // namespace campfire
