#pragma once

#include <string>

#include "base/enums/ePickaxeRarity.h"
#include "engine/scene/Component.h"

namespace engine {
class ComponentFields;
class Label;
}  // namespace engine

namespace campfire {

// A rarity's loot chance at the pickaxe level now and at the next one.
class RarityDropLine : public engine::Component {
public:
    ePickaxeRarity _rarity = ePickaxeRarity::Common;
    engine::Label* _oldChance = nullptr;
    engine::Label* _newChance = nullptr;

    void ReadFields(const engine::ComponentFields& fields);

    // The raw value, shortest form: "60%", "12.5%".
    static std::string FormatChance(float chance);

    ePickaxeRarity Rarity() const { return _rarity; }
    void SetData(float oldChance, float newChance);
};

}  // namespace campfire
