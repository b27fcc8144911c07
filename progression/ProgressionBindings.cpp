/*
 * Wires the progression area into the game: save records, configs, models, signals, command
 * sequences, the map-loading start step and the component types. The models bound here find each
 * other and their signals through the injector, so a dropped line shows up where a class asks for
 * the type and not here. Some ask with Get and need the binding, while others ask with TryGet and
 * carry on without it.
 */
#include "progression/ProgressionBindings.h"

#include "core/commands/DelayFrameCommand.h"
#include "core/contexts/GameBindings.h"
#include "progression/missions/ActiveMissionItem.h"
#include "progression/missions/ui/MissionComponents.h"
#include "progression/dialogs/DialogsModel.h"
#include "progression/dialogs/SurvivorUnlockDialogs.h"
#include "progression/dialogs/SurvivorsDialogsConfig.h"
#include "survivors/ISurvivorUnlockDialogs.h"
#include "progression/tutorial/TutorialProgress.h"
#include "core/signals/LifecycleSignals.h"
#include "engine/assets/ComponentRegistry.h"
#include "progression/cutscene/CutsceneClock.h"
#include "progression/cutscene/StartCutsceneManager.h"
#include "progression/map/LoadGameMapCommand.h"
#include "progression/missions/MissionsModel.h"
#include "progression/missions/ShowActiveMissionItemSignal.h"
#include "progression/missions/CompleteMissionSignal.h"
#include "progression/missions/MissionRewardReceivedSignal.h"
#include "progression/missions/MissionsConfig.h"
#include "progression/missions/RecheckMissionsSavesCommand.h"
#include "progression/missions/RecheckMissionsSavesSignal.h"
#include "progression/missions/ShowMissionPanelSignal.h"
#include "progression/missions/StartNewMissionSignal.h"
#include "progression/tutorial/FinishCinematicCommand.h"
#include "progression/tutorial/TutorialComponents.h"
#include "progression/tutorial/TutorialConfig.h"
#include "progression/tutorial/TutorialModel.h"
#include "progression/tutorial/TutorialUtilsModel.h"
#include "progression/tutorial/scripts/TutorialScripts.h"
#include "units/animation/AnimationsTrigger.h"
#include "world/camera/SetupCameraCommand.h"
#include "world/map/GetOutOfCutsceneCommand.h"

namespace campfire {

void BindProgression(GameBindings& b, engine::ComponentRegistry& r) {
    b.SaveRecord<TutorialModelSave>(22);
    b.SaveRecord<MissionsModelSave>(11);
    b.ConfigRecord<MissionJson>();  // "MissionsList_1", preloaded with the other per-map documents

    b.AssetConfig<TutorialConfig>();
    b.AssetConfig<MissionsConfig>();
    // DialogsModel looks survivor dialogs up in this config; for a survivor without an entry it
    // logs an error and plays the bare unlock.
    b.AssetConfig<SurvivorsDialogsConfig>();
    b.Model<TutorialUtilsModel>();
    b.Model<TutorialModel>();
    b.Model<TutorialScripts>();
    b.Model<ITutorialProgress, TutorialProgress>();
    // Bound under the interface, which sits with the survivors code, so that side can show or hide
    // the item without including mission classes.
    b.Model<IActiveMissionItem, ActiveMissionItem>();
    b.Model<MissionsModel>();
    b.Model<DialogsModel>();
    // The same split: the implementation forwards to DialogsModel, which it takes with Get and
    // therefore needs bound.
    b.Model<ISurvivorUnlockDialogs, SurvivorUnlockDialogs>();

    b.Signal<ShowActiveMissionItemSignal>();
    b.Signal<StartNewMissionSignal>();
    // AMission takes this one with TryGet and skips the dispatch on null, so without the binding
    // missions would complete unannounced.
    b.Signal<CompleteMissionSignal>();
    b.Signal<MissionRewardReceivedSignal>();
    b.Signal<ShowMissionPanelSignal>();
    b.Signal<RecheckMissionsSavesSignal>();
    b.Commands<RecheckMissionsSavesSignal, RecheckMissionsSavesCommand>().InSequence();

    // Leaving the opening cutscene; the tutorial record's write ends it.
    b.Commands<GetOutOfCutsceneSignal, DelayFrameCommand, GetOutOfCutsceneCommand, SetupCameraCommand, DelayFrameCommand,
               FinishCinematicCommand>()
        .InSequence();

    // The command takes TutorialModel with Get, so it depends on the model binding above.
    b.StartStep<LoadGameMapCommand>(eGameStartStep::LoadGameMap);

    // Component types that templates and scenes may name.
    r.Register<StartCutsceneManager>("StartCutsceneManager", &StartCutsceneManager::ReadFields);
    // The string is the name that data uses, so it has to stay the same if the class is ever
    // renamed.
    r.Register<CutsceneClock>("CutsceneClock", &CutsceneClock::ReadFields);
    RegisterTutorialComponents(r);
    MissionComponents::Register(r);
    // The cutscene's animation events; units register it too when their animators arrive.
    if (!r.Has("AnimationsTrigger")) r.Register<AnimationsTrigger>("AnimationsTrigger");
}

}  // namespace campfire
