/*
 * Fills the free offers and every consumables section from the shop model under the tab's
 * category, and locks scrolling while the shop tutorial is active. A focus request runs as a
 * routine that waits for the frame's end, forces the layout and then moves the scroll to the
 * wanted section.
 */
#include "shop/ui/ConsumablesShopTab.h"

#include "base/enums/eTutorials.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiWalker.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "progression/tutorial/TutorialModel.h"
#include "shop/offers/ShopModel.h"
#include "shop/ui/ConsumablesShopSection.h"
#include "shop/ui/FreeOfferShopSection.h"
#include "shop/ui/ShopSectionFill.h"
#include "ui/widgets/ScrollRectMover.h"

namespace campfire {

void ConsumablesShopTab::Init(const ShopWindowContext& context, bool isInitialized) {
    _context = context;
    if (!_context.Shop) return;
    const auto free = _context.Shop->GetFreeOffers(Category);
    // The tab listens to the free offers only when Fill reports true for their section.
    if (ShopSectionFill::Fill(freeOfferSection, free, context, isInitialized)) ListenToFreeOffers(free);
    for (auto* section : consumablesSections)
        if (section) ShopSectionFill::Fill(section, _context.Shop->GetOffers(section->SectionOfferType, Category), context, isInitialized);
    CheckNotification();
    // The shop tutorial keeps the player on its coin pack.
    if (scrollRect) scrollRect->SetEnabled(!(_context.Tutorials && _context.Tutorials->IsTutorialActive(eTutorials::T11_ShopIntroduction)));
}

void ConsumablesShopTab::Unsubscribe() {
    // A focus still waiting for the frame's end is dropped here, so it cannot move the scroll
    // after the tab is unsubscribed.
    StopRoutine(_focus);
    if (freeOfferSection) freeOfferSection->Unsubscribe();
    for (auto* section : consumablesSections)
        if (section) section->Unsubscribe();
    StopListeningToFreeOffers();
}

ConsumablesShopSection* ConsumablesShopTab::SectionOf(eShopOfferType sectionType) const {
    for (auto* section : consumablesSections)
        if (section && section->SectionOfferType == sectionType) return section;
    return nullptr;
}

void ConsumablesShopTab::FocusOnSection(eShopOfferType sectionType) {
    // A newer request replaces one still pending, so of two calls in the same frame only the last
    // section gets the jump.
    StopRoutine(_focus);
    _focus = StartRoutine([this, sectionType] { return Focus(sectionType); });
}

engine::Routine ConsumablesShopTab::Focus(eShopOfferType sectionType) {
    co_await engine::EndOfFrame{};
    auto* section = SectionOf(sectionType);
    if (!section || !scrollMover) co_return;
    // The freshly filled sections laid out as a drawn frame does (a headless frame draws
    // nothing), once per level of nested size fitters, so the jump lands on the section.
    struct Everything : engine::UiVisitor {
        // Accepts every node and does nothing with it: the walk is wanted for the layout it brings
        // about.
        bool Enter(const engine::UiNode&) override { return true; }
    } everything;
    auto& runtime = GetRuntime();
    // Four passes cover four levels of nested size fitters; deeper nesting would need a higher
    // count.
    for (int pass = 0; pass < 4; ++pass) engine::UiWalker::Walk(runtime.Scenes(), runtime.UiEvents().Screen(), everything);
    if (auto* rect = section->Object().GetComponent<engine::RectTransform>()) scrollMover->FocusOnItem(*rect);
}

}  // namespace campfire
