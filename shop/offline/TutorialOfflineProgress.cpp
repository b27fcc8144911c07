/*
 * Passes each call straight to the OfflineProgressModel found through the injector; it keeps only
 * a reference, so that model must outlive this object.
 */
#include "shop/offline/TutorialOfflineProgress.h"

#include "engine/di/Injector.h"
#include "shop/offline/OfflineProgressModel.h"

namespace campfire {

TutorialOfflineProgress::TutorialOfflineProgress(engine::di::Injector& injector) : _offline(injector.Get<OfflineProgressModel>()) {}

void TutorialOfflineProgress::SaveLastExitDateTime() { _offline.SaveLastExitDateTime(); }

bool TutorialOfflineProgress::IsOfflinePopupShowing() const { return _offline.IsOfflineProgressPopupActive(); }

}  // namespace campfire
