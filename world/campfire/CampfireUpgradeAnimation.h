#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class ComponentFields;
class Label;
}  // namespace engine

namespace campfire {

// The level banner of the campfire upgrade: shows the new level, then removes itself.
class CampfireUpgradeAnimation : public engine::Component {
public:
    static void ReadFields(CampfireUpgradeAnimation& c, const engine::ComponentFields& f);
    static constexpr const char* kFormat = "CAMPFIRE LVL {0}";

    static std::string FormatLevel(int campfireLevel);
    void Show(int campfireLevel);
    const std::string& Text() const { return _text; }

    engine::Label* campfireLevelText = nullptr;
    float animationTime = 1.f;

private:
    std::string _text;
};

}  // namespace campfire
