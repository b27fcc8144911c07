#include "progression/ProgressionBindings.h"

#include "core/commands/DelayFrameCommand.h"
#include "core/contexts/GameBindings.h"
#include "progression/missions/ActiveMissionItem.h"
#include "progression/tutorial/TutorialProgress.h"
#include "core/signals/LifecycleSignals.h"
#include "engine/assets/ComponentRegistry.h"
#include "progression/cutscene/CutsceneClock.h"
#include "progression/cutscene/StartCutsceneManager.h"
#include "progression/map/LoadGameMapCommand.h"
#include "progression/missions/MissionsModel.h"
#include "progression/missions/ShowActiveMissionItemSignal.h"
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

    b.AssetConfig<TutorialConfig>();
    b.Model<TutorialUtilsModel>();
    b.Model<TutorialModel>();
    b.Model<TutorialScripts>();
    b.Model<ITutorialProgress, TutorialProgress>();
    b.Model<IActiveMissionItem, ActiveMissionItem>();
    b.Model<MissionsModel>();

    b.Signal<ShowActiveMissionItemSignal>();

    // Leaving the opening cutscene; the tutorial record's write ends it.
    b.Commands<GetOutOfCutsceneSignal, DelayFrameCommand, GetOutOfCutsceneCommand, SetupCameraCommand, DelayFrameCommand,
               FinishCinematicCommand>()
        .InSequence();

    b.StartStep<LoadGameMapCommand>(eGameStartStep::LoadGameMap);

    // Component types that templates and scenes may name.
    r.Register<StartCutsceneManager>("StartCutsceneManager", &StartCutsceneManager::ReadFields);
    r.Register<CutsceneClock>("CutsceneClock", &CutsceneClock::ReadFields);
    RegisterTutorialComponents(r);
    // The cutscene's animation events; units register it too when their animators arrive.
    if (!r.Has("AnimationsTrigger")) r.Register<AnimationsTrigger>("AnimationsTrigger");
}

}  // namespace campfire
