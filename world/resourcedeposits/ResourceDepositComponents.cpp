/*
 * Registers the resource deposit components by name, pairing those that have template fields with
 * the function that reads them.
 */
#include "world/resourcedeposits/ResourceDepositComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "world/resourcedeposits/BasicResourceVisuals.h"
#include "world/resourcedeposits/DepositNoEnemySpawner.h"
#include "world/resourcedeposits/DepositNoTips.h"
#include "world/resourcedeposits/HerbsDeposit.h"
#include "world/resourcedeposits/MobileResourceDeposit.h"
#include "world/resourcedeposits/StoneDeposit.h"
#include "world/resourcedeposits/TreeDeposit.h"

namespace campfire {

void RegisterResourceDepositComponents(engine::ComponentRegistry& r) {
    // Trees, stones and herbs share the base reader, so a field added to just one of them is not
    // read until that type gets a reader of its own.
    r.Register<TreeDeposit>("TreeDeposit", &BasicResourceDeposit::ReadFields);
    r.Register<StoneDeposit>("StoneDeposit", &BasicResourceDeposit::ReadFields);
    r.Register<HerbsDeposit>("HerbsDeposit", &BasicResourceDeposit::ReadFields);
    r.Register<MobileResourceDeposit>("MobileResourceDeposit", &MobileResourceDeposit::ReadFields);
    r.Register<BasicResourceVisuals>("BasicResourceVisuals", &BasicResourceVisuals::ReadFields);
    // These two are registered without a reader, so no template fields are filled in for them.
    r.Register<DepositNoTips>("DepositNoTips");
    r.Register<DepositNoEnemySpawner>("DepositNoEnemySpawner");
}

}  // namespace campfire
