/*
 * Hands the configured emote to the emoji module and succeeds in the same update, without waiting
 * for the emote to end; a unit without that module succeeds too.
 */
#include "units/ai/tasks/PlayEmoji.h"

#include "engine/bt/TaskFields.h"
#include "units/ai/TaskEnumFields.h"
#include "units/core/UnitControllers.h"
#include "units/presentation/UnitEmoji.h"

namespace campfire {

void PlayEmoji::ReadFields(PlayEmoji& t, engine::bt::TaskFields& f) { ReadEnumField(f, "_emoji", t._emoji, true); }

engine::bt::TaskStatus PlayEmoji::OnUpdate() {
    UnitControllers* modules = Controllers();
    if (modules && modules->Emoji) modules->Emoji->PlayEmoji(_emoji);
    return engine::bt::TaskStatus::Success;
}

}  // namespace campfire
