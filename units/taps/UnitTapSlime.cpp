#include "units/taps/UnitTapSlime.h"

#include "core/audio/AudioService.h"
#include "engine/scene/SceneObject.h"
#include "units/core/Unit.h"
#include "units/core/UnitMove.h"
#include "units/core/UnitStats.h"

namespace campfire {

void UnitTapSlime::Inject(engine::di::Injector& injector) { _audio = injector.TryGet<AudioService>(); }

void UnitTapSlime::Clicked() {
    Unit* unit = Object().GetComponent<Unit>();
    if (!unit) return;
    unit->Controllers().Stats->HitUnit(1.f);
    ++_pendingSquashes;
    if (_audio) _audio->PlaySound(eSoundType::SlimeDestroy);
}

}  // namespace campfire
