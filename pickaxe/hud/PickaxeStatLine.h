#pragma once

#include <string>

#include "config/eUnitStats.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class ComponentFields;
class Label;
class SceneObject;
}  // namespace engine

namespace campfire {

// One stat of a piece of gear: its name, its value in the stat's own format, and whether it is
// better (up arrow) or worse (down arrow) than the piece worn.
class PickaxeStatLine : public engine::Component {
public:
    engine::Label* _name = nullptr;
    engine::Label* _value = nullptr;
    bool _isPercent = false;
    engine::SceneObject* _upArrow = nullptr;
    engine::SceneObject* _downArrow = nullptr;
    engine::Color _defaultColor = engine::Color::White();
    engine::Color _upgradeColor = engine::Color::White();
    engine::Color _downgradeColor = engine::Color::White();

    void ReadFields(const engine::ComponentFields& fields);

    // Initiative with one decimal; a plain stat in the idle format; a percent stat to a tenth,
    // halves to even ("12.2%" for 12.25).
    static std::string FormatValue(eUnitStats stat, float value, bool isPercent);

    void SetStat(eUnitStats stat, float value);
    void SetDefaultState();
    void SetUpgradeState();
    void SetDowngradeState();

private:
    void SetState(bool up, bool down, const engine::Color& color);
};

}  // namespace campfire
