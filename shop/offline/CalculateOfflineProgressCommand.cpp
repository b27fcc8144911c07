#include "shop/offline/CalculateOfflineProgressCommand.h"

#include "progression/tutorial/TutorialModel.h"
#include "shop/offline/OfflineProgressModel.h"

namespace campfire {

CalculateOfflineProgressCommand::CalculateOfflineProgressCommand(engine::di::Injector& injector)
    : _offline(injector.Get<OfflineProgressModel>()), _tutorial(injector.Get<TutorialModel>()) {}

void CalculateOfflineProgressCommand::Execute() {
    if (!_tutorial.IsTutorialCompleted(eTutorials::T2_ResourceSales)) return;
    _offline.ConsumeOfflineTime();
}

}  // namespace campfire
