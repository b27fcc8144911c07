/*
 * Connects the island world to the rest of the game through two receivers. The game context gets
 * save and config records, models, signals, the commands that answer them, controllers and
 * start-up steps; the component registry gets the types that templates and scenes ask for by
 * string, and through its extensions the mesh builders and the render feature. The code here only
 * declares these links, and the game logic sits in the bound types. A type can go to both
 * receivers, as CameraController does, and the feature folders add their own components through
 * helper functions called at the end.
 */
#include "world/WorldBindings.h"

#include "engine/render/MeshBuilderTable.h"
#include "engine/render/RenderFeatureTable.h"
#include "world/campfire/CampfireFlameMesh.h"
#include "world/lighting/CustomDataPrerenderFeature.h"
#include "world/map/IslandMesh.h"

#include "config/CameraConfig.h"
#include "config/CurrencyIconsConfig.h"
#include "config/EnemiesAssetsConfig.h"
#include "config/GeneralAssetsConfig.h"
#include "config/MapDataDepositeJson.h"
#include "config/MapDataEnemyJson.h"
#include "config/MapDataFacilityJson.h"
#include "config/MapDataObjectiveJson.h"
#include "config/MapDataSoulsJson.h"
#include "config/MapsConfigJson.h"
#include "config/ResourcesAssetsConfig.h"
#include "config/ResourcesJson.h"
#include "core/contexts/GameBindings.h"
#include "core/signals/LifecycleSignals.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "world/ambience/AmbienceComponents.h"
#include "world/camera/CameraBounds.h"
#include "world/camera/CameraController.h"
#include "world/camera/DataBinder_MainCamera_SetToCanvas.h"
#include "world/camera/CameraUpdatedSignal.h"
#include "world/camera/CameraZoomScale.h"
#include "world/camera/EmptyClickable.h"
#include "world/camera/SetupCameraCommand.h"
#include "world/campfire/CampfireRing.h"
#include "world/campfire/CampfireUpgradeAnimation.h"
#include "world/campfire/GameEffectsController.h"
#include "world/deposits/BasicResourceDeposit.h"
#include "world/deposits/DebugViewComponents.h"
#include "world/deposits/MapDepositesModel.h"
#include "world/deposits/ResourceDepositComponents.h"
#include "world/deposits/ResourcesInitializator.h"
#include "world/deposits/ResourcesSorterTrigger.h"
#include "world/drops/WorldDropComponents.h"
#include "world/enemies/MapEnemiesModel.h"
#include "world/facilities/CampfireZoneFacility.h"
#include "world/campfire/CampfireRange.h"
#include "world/camera/AudioListenerController.h"
#include "world/facilities/CraftingFacilityPlaceholder.h"
#include "world/facilities/FacilityVisuals.h"
#include "world/facilities/MapCampfireLevel.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/facilities/ShowCampfireUpgradeAnimationSignal.h"
#include "world/facilities/StorageFacility.h"
#include "world/facilities/StorageZoneFacility.h"
#include "world/facilities/UpgradeCampfireSignal.h"
#include "world/highlight/HighlightComponents.h"
#include "world/hud/GameUIManager.h"
#include "world/hud/InitializeGameUICommand.h"
#include "world/hud/WorldHudComponents.h"
#include "world/interactions/InteractionPoints.h"
#include "world/interactions/RemoteInteractionPoints.h"
#include "world/lighting/LightSource.h"
#include "world/lighting/LightWave.h"
#include "world/map/BuildMapNavMeshCommand.h"
#include "world/map/MapFacilityAnchor.h"
#include "world/map/MapsModel.h"
#include "world/map/RebuildNavMeshCommand.h"
#include "world/objectives/BasicObjective.h"
#include "world/objectives/CompleteMapObjectiveCommand.h"
#include "world/objectives/CompleteMapObjectiveSignal.h"
#include "world/objectives/MapObjectivesModel.h"
#include "world/objectives/ObjectivesPopupComponents.h"
#include "world/objectives/ReplaceTargetObjective.h"
#include "world/resources/ResourcesModel.h"
#include "world/selling/AddCurrencyCommand.h"
#include "world/selling/AddCurrencySignal.h"
#include "world/selling/SellResourceCommand.h"
#include "world/selling/SellResourceSignal.h"
#include "world/souls/MapSoulsModel.h"
#include "world/storage/StorageModel.h"
#include "world/storage/StorageWindowComponents.h"

namespace campfire {

// Works in two halves: everything on b comes first, then everything on r. A new model, signal or
// command belongs in the first half, and a type that a template names belongs in the second, so a
// component that is also a controller needs a line in each.
void BindWorld(GameBindings& b, engine::ComponentRegistry& r) {
    // Records the start-up preload reads.
    b.SaveRecord<StorageModelSave>(20);
    // The number passed with a save record differs in each call of this function: 20, 17, 9 and 6
    // here, then 4, 7, 5 and 10 for the island map. It belongs to the record type, not to the
    // position of the line, so moving a line must not change it.
    b.SaveRecord<ResourcesModelSave>(17);
    b.SaveRecord<MapsModelSave>(9);
    b.SaveRecord<MapFacilitiesModelSave>(6);
    b.ConfigRecord<ResourcesJson>();
    b.ConfigRecord<MapsConfigJson>();
    b.ConfigRecord<MapDataFacilityJson>();
    // Types ending in Json go through ConfigRecord and types ending in Config through AssetConfig,
    // here and in the rest of the function.
    b.AssetConfig<ResourcesAssetsConfig>();
    b.AssetConfig<EnemiesAssetsConfig>();
    b.AssetConfig<GeneralAssetsConfig>();

    // Models, in the game context's order.
    b.Model<StorageModel>();        // 1
    // The trailing numbers are places in the whole game context's order, of which this function
    // holds only a part, so the jump from 2 to 11 is expected. Keep the lines in rising order when
    // adding one.
    b.Model<ResourcesModel>();      // 2
    b.Model<MapsModel>();           // 11
    b.Model<MapFacilitiesModel>();  // 12
    // The two-type form puts the interface first and the implementing class second, so users can
    // depend on ICampfireLevel without knowing MapCampfireLevel.
    b.Model<ICampfireLevel, MapCampfireLevel>();

    // Signals, in the game context's order.
    b.Signal<AddCurrencySignal>();                   // 2
    b.Signal<SellResourceSignal>();                  // 29
    // No command is bound to this signal in this function, nor to
    // ShowCampfireUpgradeAnimationSignal or CameraUpdatedSignal. Adding a command for one of them
    // takes a Commands line as well as the Signal line.
    b.Signal<UpgradeCampfireSignal>();               // 53
    b.Signal<ShowCampfireUpgradeAnimationSignal>();  // 54

    // Command bindings, in the game context's order.
    b.Commands<AddCurrencySignal, AddCurrencyCommand>();                  // 4, at once
    // InSequence sets this binding apart from the AddCurrencySignal one, which runs at once. A
    // command added to this list would take its turn after SellResourceCommand.
    b.Commands<SellResourceSignal, SellResourceCommand>().InSequence();  // 32

    // The island map: camera, deposits, enemies, souls, objectives and the map commands.
    b.SaveRecord<MapDepositesModelSave>(4);
    b.SaveRecord<MapObjectivesModelSave>(7);
    b.ConfigRecord<MapDataDepositeJson>();
    b.ConfigRecord<MapDataObjectiveJson>();
    // The save type is spelt with a double l, MapEnemiesModellSave, while the model is
    // MapEnemiesModel, so a search for one spelling misses the other.
    b.SaveRecord<MapEnemiesModellSave>(5);
    b.SaveRecord<MapSoulsModelSave>(10);
    b.ConfigRecord<MapDataEnemyJson>();
    b.ConfigRecord<MapDataSoulsJson>();
    b.AssetConfig<CameraConfig>();

    // These four models carry no order numbers, unlike the ones above.
    b.Model<MapObjectivesModel>();
    b.Model<MapDepositesModel>();
    b.Model<MapEnemiesModel>();
    b.Model<MapSoulsModel>();

    b.Signal<CameraUpdatedSignal>();
    b.Signal<CompleteMapObjectiveSignal>();
    // Bound here as a controller and registered again below as a component with its field reader,
    // so scenes can place it by name.
    b.Controller<CameraController>();

    // One signal drives two commands, and their order matters: the objective is completed first
    // and the navigation mesh is rebuilt after it. Swapped, or without InSequence, the rebuild
    // could work from the map as it was before the completion.
    b.Commands<CompleteMapObjectiveSignal, CompleteMapObjectiveCommand, RebuildNavMeshCommand>().InSequence();

    // This command is tied to a stage of the game's start instead of a signal. The enum value
    // picks the stage, not the place of this line, and InitializeGameUICommand is bound the same
    // way.
    b.StartStep<SetupCameraCommand>(eGameStartStep::SetupCamera);

    // The HUD of the island and the objectives popup.
    b.Controller<GameUIManager>();
    b.StartStep<InitializeGameUICommand>(eGameStartStep::InitializeGameUI);
    b.AssetConfig<CurrencyIconsConfig>();

    // The island's own shapes and camera pass, by the names its templates and scenes give them.
    IslandMesh::Register(r.Extension<engine::render::MeshBuilderTable>());
    // Takes the same kind of table as IslandMesh. The shape's name is not passed here, so it has
    // to be looked up or changed inside the Register function.
    CampfireFlameMesh::Register(r.Extension<engine::render::MeshBuilderTable>());
    CustomDataPrerenderFeature::Register(r.Extension<engine::render::RenderFeatureTable>());

    // Component types that templates and scenes may name.
    r.Register<CameraController>("CameraController", &CameraController::ReadFields);
    // The string is the key that templates and scenes hold, and it repeats the class name.
    // Renaming the class alone keeps old data loading; changing the string breaks whatever still
    // uses the old one.
    r.Register<DataBinder_MainCamera_SetToCanvas>("DataBinder_MainCamera_SetToCanvas", &DataBinder_MainCamera_SetToCanvas::ReadFields);
    r.Register<CameraBounds>("CameraBounds", &CameraBounds::ReadFields);
    // Registered without a field reader, so this call gives templates no way to set values on it.
    // EmptyClickable, ResourcesSorterTrigger, AudioListenerController and
    // CraftingFacilityPlaceholder are registered the same way; giving one of them authored fields
    // means passing its ReadFields here too.
    r.Register<CameraZoomScale>("CameraZoomScale");
    r.Register<EmptyClickable>("EmptyClickable");
    r.Register<BasicResourceDeposit>("BasicResourceDeposit", &BasicResourceDeposit::ReadFields);
    r.Register<ResourcesInitializator>("ResourcesInitializator", &ResourcesInitializator::ReadFields);
    r.Register<ResourcesSorterTrigger>("ResourcesSorterTrigger");
    r.Register<MapFacilityAnchor>("MapFacilityAnchor", &MapFacilityAnchor::ReadFields);
    r.Register<BasicObjective>("BasicObjective", &BasicObjective::ReadFields);
    r.Register<ReplaceTargetObjective>("ReplaceTargetObjective", &ReplaceTargetObjective::ReadFields);
    r.Register<InteractionPoints>("InteractionPoints", &InteractionPoints::ReadFields);
    r.Register<RemoteInteractionPoints>("RemoteInteractionPoints", &RemoteInteractionPoints::ReadFields);
    r.Register<CampfireRing>("CampfireRing", &CampfireRing::ReadFields);
    r.Register<CampfireUpgradeAnimation>("CampfireUpgradeAnimation", &CampfireUpgradeAnimation::ReadFields);
    r.Register<GameEffectsController>("GameEffectsController", &GameEffectsController::ReadFields);
    r.Register<CampfireZoneFacility>("CampfireZoneFacility", &CampfireZoneFacility::ReadFields);
    r.Register<CampfireRange>("CampfireRange", &CampfireRange::ReadFields);
    r.Register<AudioListenerController>("AudioListenerController");
    r.Register<FacilityVisuals>("FacilityVisuals", &FacilityVisuals::ReadFields);
    r.Register<StorageFacility>("StorageFacility", &StorageFacility::ReadFields);
    r.Register<StorageZoneFacility>("StorageZoneFacility", &StorageZoneFacility::ReadFields);
    r.Register<CraftingFacilityPlaceholder>("CraftingFacilityPlaceholder");
    r.Register<LightSource>("LightSource", &LightSource::ReadFields);
    r.Register<LightWave>("LightWave", &LightWave::ReadFields);
    // An engine type among the game's own, registered under its short name without the namespace.
    r.Register<engine::particles::ParticleSystem>("ParticleSystem", &engine::particles::ParticleSystem::ReadFields);
    // From here on each feature registers its own group into the same registry. A new ambience
    // component, for example, goes into RegisterAmbienceComponents beside GrassSpawner, not into
    // the list above.
    RegisterAmbienceComponents(r);
    RegisterHighlightComponents(r);
    RegisterResourceDepositComponents(r);
    RegisterWorldDropComponents(r);
    RegisterWorldHudComponents(r);
    RegisterStorageWindowComponents(r);
    RegisterObjectivesPopupComponents(r);
    RegisterDebugViewComponents(r);
}

}  // namespace campfire
