/*
 * Shows one piece of equipment: its icon, frame and level through the slot view, its rarity as
 * coloured text, and its stats line by line. Both InitItemData versions go through Fill first and
 * then set the state of the lines, either neutral or compared with another piece. Widgets and
 * configuration may be absent, and the parts that depend on them are then skipped.
 */
#include "pickaxe/ui/PickaxeItemInfoPanel.h"

#include <string>

#include "base/enums/ePickaxeRarity.h"
#include "config/PickaxeItemIconsConfig.h"
#include "core/configs/ConfigsProviderService.h"
#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/di/ProcessRoot.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "pickaxe/hud/PickaxeStatLine.h"
#include "pickaxe/ui/PickaxeInventoryItem.h"

namespace campfire {

void PickaxeItemInfoPanel::ReadFields(const engine::ComponentFields& f) {
    f.ReadRef("_itemView", _itemView);
    f.ReadRef("_rarity", _rarity);
    f.ReadRefs("_stats", _stats);
}

void PickaxeItemInfoPanel::Inject(engine::di::Injector& injector) {
    _configs = injector.TryGet<ConfigsProviderService>();
    // A separate flag, because TryGet may yield null; testing _configs instead would repeat the
    // lookup on each Fill.
    _injected = true;
}

engine::SceneObject* PickaxeItemInfoPanel::ItemIcon() const { return _itemView ? _itemView->ItemHolder() : nullptr; }

void PickaxeItemInfoPanel::Fill(const PickaxePlayerEquip& item) {
    // A panel inside a window that never showed yet has not woken: it takes its services itself.
    if (!_injected) Inject(GetRuntime().Injection());
    const auto* icons = _configs ? _configs->Get<PickaxeItemIconsConfig>() : nullptr;
    const auto rarity = static_cast<ePickaxeRarity>(item.ItemRarity);
    std::string icon, frame;
    if (icons) {
        icon = icons->ItemIcons.GetSprite(item.Item);
        frame = icons->ItemFrames.GetSprite(rarity);
    }
    // An Undefined piece is expected to have no icon, so it raises no warning. Without the icon
    // config, a real piece does.
    if (icon.empty() && item.Item != ePickaxeItems::Undefined)
        engine::log::Warning("PICKAXE :: no icon for the piece " + std::to_string(static_cast<int>(item.Item)) + "; it shows blank");
    // SetItem removes the slot's tap handler, so a callback for it must be set after filling.
    if (_itemView) _itemView->SetItem(item.SlotType, icon, frame, item.Level);
    if (_rarity) {
        _rarity->text = std::string(EnumInfo<ePickaxeRarity>::NameOf(rarity));
        if (icons) _rarity->color = icons->RarityColors.GetColor(rarity);
    }
    for (std::size_t i = 0; i < _stats.size(); ++i) {
        PickaxeStatLine* line = _stats[i];
        if (!line) continue;
        // Lines are matched to stats by index: with three lines and two stats, the third line is
        // hidden. Hidden lines come back when a later piece has more stats.
        const bool shown = i < item.ItemStats.size();
        line->Object().SetActive(shown);
        if (shown) line->SetStat(static_cast<eUnitStats>(item.ItemStats[i].Stat), item.ItemStats[i].Value);
    }
    if (item.ItemStats.size() > _stats.size())
        engine::log::Warning("PICKAXE :: the item panel has " + std::to_string(_stats.size()) + " stat lines for " +
                             std::to_string(item.ItemStats.size()) + " stats; the rest are not shown");
}

void PickaxeItemInfoPanel::InitItemData(const PickaxePlayerEquip& item) {
    Fill(item);
    // Hidden lines are reset as well, so no upgrade or downgrade mark survives from an earlier
    // comparison.
    for (PickaxeStatLine* line : _stats)
        if (line) line->SetDefaultState();
}

void PickaxeItemInfoPanel::InitItemData(const PickaxePlayerEquip& item, const PickaxePlayerEquip& oldItem) {
    Fill(item);
    // Stops at the shorter of the two lists, since Fill has hidden the lines beyond the item's
    // stats.
    for (std::size_t i = 0; i < _stats.size() && i < item.ItemStats.size(); ++i) {
        PickaxeStatLine* line = _stats[i];
        if (!line) continue;
        float old = 0.f;  // a stat the worn piece lacks counts as none
        // Stats are paired by kind, not by position, as the two pieces may list them in a
        // different order; the first match counts.
        for (const auto& s : oldItem.ItemStats)
            if (s.Stat == item.ItemStats[i].Stat) {
                old = s.Value;
                break;
            }
        const float value = item.ItemStats[i].Value;
        // With 12 against 10 the line shows an upgrade, with 8 a downgrade, with 10 neither. A
        // stat new to the player compares with 0, so any positive value is an upgrade.
        if (value > old) line->SetUpgradeState();
        else if (value < old) line->SetDowngradeState();
        else line->SetDefaultState();
    }
}

}  // namespace campfire
