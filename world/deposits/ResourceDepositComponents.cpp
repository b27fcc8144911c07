/*
 * Ties the deposit component classes to the names they are registered under, each with the
 * function that reads its fields where it has one. The name strings are separate from the class
 * names, so renaming a class must leave them alone.
 */
#include "world/deposits/ResourceDepositComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "world/deposits/BasicResourceVisuals.h"
#include "world/deposits/DepositNoEnemySpawner.h"
#include "world/deposits/DepositNoTips.h"
#include "world/deposits/HerbsDeposit.h"
#include "world/deposits/MobileResourceDeposit.h"
#include "world/deposits/StoneDeposit.h"
#include "world/deposits/TreeDeposit.h"

namespace campfire {

void RegisterResourceDepositComponents(engine::ComponentRegistry& r) {
    // Tree and stone declare no reader of their own, so the base reader fills what they have.
    r.Register<TreeDeposit>("TreeDeposit", &BasicResourceDeposit::ReadFields);
    r.Register<StoneDeposit>("StoneDeposit", &BasicResourceDeposit::ReadFields);
    r.Register<HerbsDeposit>("HerbsDeposit", &BasicResourceDeposit::ReadFields);
    r.Register<MobileResourceDeposit>("MobileResourceDeposit", &MobileResourceDeposit::ReadFields);
    r.Register<BasicResourceVisuals>("BasicResourceVisuals", &BasicResourceVisuals::ReadFields);
    // Registered without a reader: no fields are read for these two.
    r.Register<DepositNoTips>("DepositNoTips");
    r.Register<DepositNoEnemySpawner>("DepositNoEnemySpawner");
}

}  // namespace campfire
