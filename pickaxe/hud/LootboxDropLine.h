#pragma once

#include <string>

#include "base/enums/eGachaItemRarity.h"
#include "engine/scene/Component.h"

namespace engine {
class ComponentFields;
class Label;
class SceneObject;
}  // namespace engine

namespace campfire {

// A rarity's chance in a loot box: its label (the rarity in capitals), the chance to a tenth,
// and whether it went up or down.
class LootboxDropLine : public engine::Component {
public:
    eGachaItemRarity _rarity = eGachaItemRarity::Common;
    engine::Label* _chance = nullptr;
    engine::Label* _label = nullptr;
    engine::SceneObject* _upMark = nullptr;
    engine::SceneObject* _downMark = nullptr;

    void ReadFields(const engine::ComponentFields& fields);

    static std::string RarityLabel(eGachaItemRarity rarity);
    // Tenths, halves to even: "12.2%" for 12.25.
    static std::string FormatChance(float chance);

    eGachaItemRarity Rarity() const { return _rarity; }
    void SetData(float chance);
    void SetUpgrade(bool isUpgrade);

protected:
    void Awake() override;
};

}  // namespace campfire
