#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

namespace engine {
class ComponentFields;
class Image;
class Label;
}  // namespace engine

namespace campfire {

class GachaItem;

// A gear item as a card: its icon on the frame of its rarity, with its level. Unless the
// template says it cannot level up, the level follows the item's level-ups while it lives.
class GachaItemUI : public engine::Component {
public:
    static void ReadFields(GachaItemUI& c, const engine::ComponentFields& f);

    engine::Image* iconImage = nullptr;
    engine::Label* levelText = nullptr;
    engine::Image* containerImage = nullptr;
    bool cantLevelUp = false;
    std::string commonSprite;
    std::string rareSprite;
    std::string epicSprite;

    GachaItem* Item() const { return _item; }
    virtual void SetData(GachaItem& item);

protected:
    void OnDestroy() override;

    GachaItem* _item = nullptr;

private:
    void ShowLevel();

    engine::Subscription _levelUp;
};

}  // namespace campfire
