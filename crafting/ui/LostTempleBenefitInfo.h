#pragma once

#include <string>

#include "crafting/observatory/LostTempleUpgrade.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace campfire {

class AssetsConfig;

// One survivor stat of the lost temple window: its bonus now and after the next level.
class LostTempleBenefitInfo : public engine::Component {
public:
    static constexpr const char* PERC = "%";

    engine::Label* _resourceName = nullptr;
    engine::Image* _resourceIcon = nullptr;
    engine::Label* _currentValue = nullptr;
    engine::SceneObject* _arrow = nullptr;
    engine::Label* _maxValue = nullptr;
    engine::SceneObject* _maxIcon = nullptr;

    // A bonus fraction as the row reads it: 0.125 → "12.5%".
    static std::string FormatPercent(float modifier);

    // The stat's icon comes from the assets configuration's stat icons (none without one).
    void Init(const LostTempleUpgrade& data, bool maxed, const AssetsConfig* assets);
    const LostTempleUpgrade& Data() const { return _data; }

private:
    LostTempleUpgrade _data;
};

}  // namespace campfire
