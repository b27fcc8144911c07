/*
 * Tells the game what the island consists of, in two separate lists. BindIsland hands GameBindings
 * the saved and configured records, the models, the signals with their commands, the camera
 * controller and the camera's start step. RegisterIslandComponents gives the component registry a
 * name for each scene component, along with its field reader where it has one.
 */
#include "world/IslandBindings.h"

#include "core/contexts/GameBindings.h"
#include "engine/assets/ComponentRegistry.h"
#include "config/CameraConfig.h"
#include "config/MapDataDepositeJson.h"
#include "config/MapDataEnemyJson.h"
#include "config/MapDataObjectiveJson.h"
#include "config/MapDataSoulsJson.h"
#include "world/enemies/MapEnemiesModel.h"
#include "world/souls/MapSoulsModel.h"
#include "world/deposits/BasicResourceDeposit.h"
#include "world/deposits/MapDepositesModel.h"
#include "world/deposits/ResourcesInitializator.h"
#include "world/deposits/ResourcesSorterTrigger.h"
#include "world/map/RebuildNavMeshCommand.h"
#include "world/map/MapFacilityAnchor.h"
#include "core/signals/LifecycleSignals.h"
#include "world/objectives/BasicObjective.h"
#include "world/objectives/CompleteMapObjectiveCommand.h"
#include "world/objectives/CompleteMapObjectiveSignal.h"
#include "world/objectives/MapObjectivesModel.h"
#include "world/objectives/ReplaceTargetObjective.h"
#include "world/camera/AudioListenerController.h"
#include "world/camera/CameraBounds.h"
#include "world/camera/CameraController.h"
#include "world/camera/CameraUpdatedSignal.h"
#include "world/camera/CameraZoomScale.h"
#include "world/camera/EmptyClickable.h"
#include "world/camera/SetupCameraCommand.h"
#include "world/interactions/InteractionPoints.h"
#include "world/interactions/RemoteInteractionPoints.h"

namespace campfire {

void BindIsland(GameBindings& b) {
    // Deposits, objectives, enemies and souls each take three entries in this function: a save
    // record, a config record and a model. The numbers differ from record to record and do not
    // follow the order of the lines.
    b.SaveRecord<MapDepositesModelSave>(4);
    b.SaveRecord<MapObjectivesModelSave>(7);
    b.ConfigRecord<MapDataDepositeJson>();
    b.ConfigRecord<MapDataObjectiveJson>();
    b.SaveRecord<MapEnemiesModellSave>(5);
    b.SaveRecord<MapSoulsModelSave>(10);
    b.ConfigRecord<MapDataEnemyJson>();
    b.ConfigRecord<MapDataSoulsJson>();
    b.AssetConfig<CameraConfig>();

    b.Model<MapObjectivesModel>();
    b.Model<MapDepositesModel>();
    b.Model<MapEnemiesModel>();
    b.Model<MapSoulsModel>();

    b.Signal<CameraUpdatedSignal>();
    b.Signal<CompleteMapObjectiveSignal>();
    // The same class is registered as a component below, where its ReadFields is passed along; the
    // two entries serve different registries.
    b.Controller<CameraController>();

    // One signal runs both commands, and their order matters: the objective is completed first, so
    // the navigation mesh is rebuilt from the map as the completion leaves it.
    b.Commands<CompleteMapObjectiveSignal, CompleteMapObjectiveCommand, RebuildNavMeshCommand>().InSequence();

    b.StartStep<SetupCameraCommand>(eGameStartStep::SetupCamera);
}

void RegisterIslandComponents(engine::ComponentRegistry& r) {
    // The names are plain strings that the compiler does not compare with the classes, so renaming
    // a class does not change the name it is registered under. ReadFields is passed as a pointer
    // to a static function that fills the component's fields by their names.
    r.Register<CameraController>("CameraController", &CameraController::ReadFields);
    r.Register<CameraBounds>("CameraBounds", &CameraBounds::ReadFields);
    // Registered without a reader, as are the audio listener, the empty clickable and the sorter
    // trigger. A field added to one of these is not filled from the asset until a ReadFields is
    // passed here as well.
    r.Register<CameraZoomScale>("CameraZoomScale");
    r.Register<AudioListenerController>("AudioListenerController");
    r.Register<EmptyClickable>("EmptyClickable");
    r.Register<BasicResourceDeposit>("BasicResourceDeposit", &BasicResourceDeposit::ReadFields);
    r.Register<ResourcesInitializator>("ResourcesInitializator", &ResourcesInitializator::ReadFields);
    r.Register<ResourcesSorterTrigger>("ResourcesSorterTrigger");
    r.Register<MapFacilityAnchor>("MapFacilityAnchor", &MapFacilityAnchor::ReadFields);
    r.Register<BasicObjective>("BasicObjective", &BasicObjective::ReadFields);
    r.Register<ReplaceTargetObjective>("ReplaceTargetObjective", &ReplaceTargetObjective::ReadFields);
    r.Register<InteractionPoints>("InteractionPoints", &InteractionPoints::ReadFields);
    r.Register<RemoteInteractionPoints>("RemoteInteractionPoints", &RemoteInteractionPoints::ReadFields);
}

}  // namespace campfire
