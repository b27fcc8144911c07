#include "progression/ProgressionBindings.h"

#include "core/contexts/GameBindings.h"
#include "progression/missions/MissionsModel.h"
#include "progression/missions/ShowActiveMissionItemSignal.h"
#include "progression/tutorial/TutorialModel.h"

namespace campfire {

void BindProgression(GameBindings& b) {
    b.SaveRecord<TutorialModelSave>();
    b.SaveRecord<MissionsModelSave>();

    b.Model<TutorialModel>();
    b.Model<MissionsModel>();

    b.Signal<ShowActiveMissionItemSignal>();
}

}  // namespace campfire
