/*
 * Fills a gear card with an item's icon, level and rarity frame. SetData binds the card to one
 * item and can be called again for another. Unless cantLevelUp is set, the card then listens to
 * the item and rewrites its level text.
 */
#include "pickaxe/gacha/GachaItemUI.h"

#include "engine/assets/ComponentFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "pickaxe/gacha/GachaItem.h"

namespace campfire {

void GachaItemUI::ReadFields(GachaItemUI& c, const engine::ComponentFields& f) {
    f.ReadRef("iconImage", c.iconImage);
    f.ReadRef("levelText", c.levelText);
    f.ReadRef("containerImage", c.containerImage);
    f.Read("cantLevelUp", c.cantLevelUp);
    f.Read("commonSprite", c.commonSprite);
    f.Read("rareSprite", c.rareSprite);
    f.Read("epicSprite", c.epicSprite);
}

void GachaItemUI::SetData(GachaItem& item) {
    // Drops the previous item's subscription first, or a reused card would still react to that
    // item.
    _levelUp.Reset();
    _item = &item;
    if (iconImage) iconImage->sprite = item.Icon();
    ShowLevel();
    if (containerImage) {
        switch (item.Rarity()) {
            case eGachaItemRarity::Common: containerImage->sprite = commonSprite; break;
            case eGachaItemRarity::Rare: containerImage->sprite = rareSprite; break;
            case eGachaItemRarity::Epic: containerImage->sprite = epicSprite; break;
        }
    }
    // The handler captures this card, so the subscription must not outlive it; OnDestroy ends it.
    if (!cantLevelUp) _levelUp = item.OnLevelUp.Subscribe([this](GachaItem&) { ShowLevel(); });
}

void GachaItemUI::ShowLevel() {
    if (levelText && _item) levelText->text = "LVL " + std::to_string(_item->Level());
}

void GachaItemUI::OnDestroy() {
    // An item outlives the cards of a closed window: a later level-up must not reach them.
    _levelUp.Reset();
    _item = nullptr;
}

}  // namespace campfire
