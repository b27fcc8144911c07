#pragma once

#include <vector>

#include "ui/components/BaseObjectView.h"
#include "units/pickaxe/PickaxePlayerEquip.h"

namespace engine {
class ComponentFields;
class Label;
class SceneObject;
}  // namespace engine

namespace campfire {

class ConfigsProviderService;
class PickaxeInventoryItem;
class PickaxeStatLine;

// A piece of expedition gear at a glance: its slot widget, its rarity in the rarity's colour and
// a line per stat, marked up or down against another piece when one is given.
class PickaxeItemInfoPanel : public BaseObjectView {
public:
    PickaxeInventoryItem* _itemView = nullptr;
    engine::Label* _rarity = nullptr;
    std::vector<PickaxeStatLine*> _stats;

    void ReadFields(const engine::ComponentFields& fields);

    void InitItemData(const PickaxePlayerEquip& item);
    void InitItemData(const PickaxePlayerEquip& item, const PickaxePlayerEquip& oldItem);
    engine::SceneObject* ItemIcon() const;

protected:
    void Inject(engine::di::Injector& injector) override;

private:
    void Fill(const PickaxePlayerEquip& item);

    ConfigsProviderService* _configs = nullptr;
    bool _injected = false;
};

}  // namespace campfire
