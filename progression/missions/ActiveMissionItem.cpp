/*
 * Turns the interface call into a signal dispatch, so callers need not know who displays the item.
 */
#include "progression/missions/ActiveMissionItem.h"

#include "engine/di/Injector.h"
#include "progression/missions/ShowActiveMissionItemSignal.h"

namespace campfire {

ActiveMissionItem::ActiveMissionItem(engine::di::Injector& injector) : _signal(injector.Get<ShowActiveMissionItemSignal>()) {}

void ActiveMissionItem::ShowActiveMissionItem(bool show) { _signal.Dispatch(show); }

}  // namespace campfire
