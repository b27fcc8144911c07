/*
 * Binds what the castaways need into the game: configurations, the save record, models, signals
 * with the commands that answer them, and component types that assets can name. The game bindings
 * take everything but the component types, which go to the registry. Units and screens add their
 * own parts through the two calls at the end, which get both objects. No survivor is made here;
 * the model builds them from its save and configuration when it is constructed.
 */
#include "survivors/SurvivorsBindings.h"

#include "core/contexts/GameBindings.h"
#include "engine/assets/ComponentRegistry.h"
#include "config/SurvivorAbilitiesConfig.h"
#include "config/SurvivorJson.h"
#include "survivors/UnitInfoSurvivor.h"
#include "survivors/SurvivorUnitModule.h"
#include "survivors/SurvivorsModel.h"
#include "survivors/UnlockedSurvivors.h"
#include "survivors/commands/SurvivorAssignCommand.h"
#include "survivors/locked/LockedSurvivors.h"
#include "survivors/commands/SurvivorAssignSignal.h"
#include "survivors/commands/SurvivorReassignCommand.h"
#include "survivors/commands/SurvivorReassignSignal.h"
#include "survivors/commands/SurvivorUnassignCommand.h"
#include "survivors/commands/SurvivorUnassignSignal.h"
#include "survivors/commands/SurvivorUnlockCommand.h"
#include "survivors/commands/SurvivorUnlockSignal.h"
#include "survivors/commands/SurvivorUpgradeAbilityCommand.h"
#include "survivors/commands/SurvivorUpgradeAbilitySignal.h"
#include "survivors/campfire/CampfireDangerZone.h"
#include "survivors/campfire/CampfireDebuff.h"
#include "survivors/campfire/CampfireFacility.h"
#include "survivors/campfire/CampfireSurvivors.h"
#include "survivors/campfire/UpgradeCampfireCommand.h"
#include "survivors/RewardPrices.h"
#include "survivors/soulzone/SurvivorSoulZone.h"
#include "survivors/unit/SurvivorUnitBindings.h"
#include "survivors/ui/SurvivorsUiBindings.h"
#include "world/facilities/UpgradeCampfireSignal.h"

namespace campfire {

void BindSurvivors(GameBindings& b, engine::ComponentRegistry& r) {
    b.ConfigRecord<SurvivorJson>();
    b.AssetConfig<SurvivorAbilitiesConfig>();
    b.SaveRecord<SurvivorsModelSave>(21);
    // Its constructor reads the SurvivorJson list and loads its save, so it depends on both
    // records bound above.
    b.Model<SurvivorsModel>();  // 7
    // Bound under its interface, so users ask for IUnlockedSurvivors and do not depend on the
    // class behind it.
    b.Model<IUnlockedSurvivors, UnlockedSurvivors>();
    b.Model<IRewardPrices, RewardPrices>();  // the coins of beaten enemies and popped souls

    b.Signal<SurvivorAssignSignal>();
    b.Signal<SurvivorReassignSignal>();
    b.Signal<SurvivorUnassignSignal>();
    b.Signal<SurvivorUnlockSignal>();
    b.Signal<SurvivorUpgradeAbilitySignal>();
    // A signal carries the request and its command does the work, so a new survivor action needs
    // both a signal and a pairing here.
    b.Commands<SurvivorAssignSignal, SurvivorAssignCommand>().InSequence();
    b.Commands<SurvivorReassignSignal, SurvivorReassignCommand>().InSequence();
    b.Commands<SurvivorUnassignSignal, SurvivorUnassignCommand>().InSequence();
    b.Commands<SurvivorUnlockSignal, SurvivorUnlockCommand>().InSequence();
    b.Commands<SurvivorUpgradeAbilitySignal, SurvivorUpgradeAbilityCommand>().InSequence();

    // The campfire's show needs the survivors and slimes, so it is bound here.
    b.Commands<UpgradeCampfireSignal, UpgradeCampfireCommand>().InSequence();  // 44

    // Component types that templates and scenes may name.
    r.Register<SurvivorUnitModule>("SurvivorUnitModule", &SurvivorUnitModule::ReadFields);
    // No field reader is passed, so this registration reads no authored values into the component;
    // SurvivorUnitModule sets its model and id at run time.
    r.Register<UnitInfoSurvivor>("UnitInfoSurvivor");
    RegisterLockedSurvivorComponents(r);
    r.Register<CampfireFacility>("CampfireFacility", &CampfireFacility::ReadFields);
    r.Register<CampfireSurvivors>("CampfireSurvivors", &CampfireSurvivors::ReadFields);
    r.Register<CampfireDangerZone>("CampfireDangerZone");
    r.Register<CampfireDebuff>("CampfireDebuff", &CampfireDebuff::ReadFields);
    r.Register<SurvivorSoulZone>("SurvivorSoulZone", &SurvivorSoulZone::ReadFields);

    BindSurvivorUnits(b, r);
    BindSurvivorsUi(b, r);
}

}  // namespace campfire
