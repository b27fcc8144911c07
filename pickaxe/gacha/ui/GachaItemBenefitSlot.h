#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class ComponentFields;
class Label;
class SceneObject;
}  // namespace engine

namespace campfire {

// One benefit line of the gear popups: its name and its signed percentage.
class GachaItemBenefitSlot : public engine::Component {
public:
    static void ReadFields(GachaItemBenefitSlot& c, const engine::ComponentFields& f);

    engine::SceneObject* benefitsInfo = nullptr;  // the line itself when not set
    engine::Label* benefitNameText = nullptr;
    engine::Label* benefitProfitText = nullptr;

    void SetData(const std::string& benefitName, float value, bool isIncrease);
    void Show(bool state);
};

}  // namespace campfire
