/*
 * Drives an optional progress bar through one round of processing: hidden at init, reset and shown
 * at the start, fed while it runs and hidden at the end. Each step checks the reference, so a
 * template without a bar still works.
 */
#include "pickaxe/units/UnitResourcesPickaxeSurvivor.h"

#include "engine/assets/ComponentFields.h"
#include "units/icons/UIBaseProcessing.h"

namespace campfire {

void UnitResourcesPickaxeSurvivor::ReadFields(UnitResourcesPickaxeSurvivor& c, const engine::ComponentFields& f) {
    f.ReadRef("_processingBar", c._processingBar);
}

void UnitResourcesPickaxeSurvivor::Init(Unit* unit) {
    AUnitModule::Init(unit);
    if (_processingBar) _processingBar->HideInstant();
}

void UnitResourcesPickaxeSurvivor::StartProcessing() {
    if (!_processingBar) return;
    // Zeroed before it is shown, so the bar doesn't open with the last round's fill.
    _processingBar->SetProgress(0.f);
    _processingBar->Show();
}

void UnitResourcesPickaxeSurvivor::UpdateProcessing(float progress) {
    if (_processingBar) _processingBar->SetProgress(progress);
}

void UnitResourcesPickaxeSurvivor::EndProcessing() {
    if (_processingBar) _processingBar->Hide();
}

}  // namespace campfire
