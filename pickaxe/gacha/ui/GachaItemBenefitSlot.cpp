/*
 * Fills one benefit line with an upper-case name and a signed value, and switches the line on or
 * off.
 */
#include "pickaxe/gacha/ui/GachaItemBenefitSlot.h"

#include "engine/assets/ComponentFields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "pickaxe/gacha/ui/GachaTexts.h"

namespace campfire {

void GachaItemBenefitSlot::ReadFields(GachaItemBenefitSlot& c, const engine::ComponentFields& f) {
    f.ReadObject("benefitsInfo", c.benefitsInfo);
    f.ReadRef("benefitNameText", c.benefitNameText);
    f.ReadRef("benefitProfitText", c.benefitProfitText);
}

// Either label may be missing from the template; the other is still filled.
void GachaItemBenefitSlot::SetData(const std::string& benefitName, float value, bool isIncrease) {
    if (benefitNameText) benefitNameText->text = GachaTexts::Upper(benefitName);
    if (benefitProfitText) benefitProfitText->text = GachaTexts::Signed(value, isIncrease);
}

// Does not touch the texts, so a caller can fill the line with SetData before showing it.
void GachaItemBenefitSlot::Show(bool state) { (benefitsInfo ? benefitsInfo : &Object())->SetActive(state); }

}  // namespace campfire
