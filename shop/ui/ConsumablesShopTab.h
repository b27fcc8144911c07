#pragma once

#include <vector>

#include "base/enums/eShopOfferType.h"
#include "engine/routines/Routine.h"
#include "shop/ui/ShopTab.h"

namespace campfire {

class ConsumablesShopSection;
class FreeOfferShopSection;
class ScrollRectMover;

// Currencies, tickets and tokens; an opener may ask it to jump to one of its sections.
class ConsumablesShopTab : public ShopTab {
public:
    ScrollRectMover* scrollMover = nullptr;
    FreeOfferShopSection* freeOfferSection = nullptr;
    std::vector<ConsumablesShopSection*> consumablesSections;

    void Init(const ShopWindowContext& context, bool isInitialized) override;
    void Unsubscribe() override;
    // At the end of the frame, once the filled sections have their layout.
    void FocusOnSection(eShopOfferType sectionType);
    // The section a focus on that type goes to; null when none matches.
    ConsumablesShopSection* SectionOf(eShopOfferType sectionType) const;

private:
    engine::Routine Focus(eShopOfferType sectionType);

    engine::RoutineHandle _focus;
};

}  // namespace campfire
