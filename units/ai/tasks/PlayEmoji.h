#pragma once

#include "units/ai/AUnitAction.h"
#include "units/presentation/eEmojyType.h"

namespace engine::bt {
class TaskFields;
}

namespace campfire {

// Plays the emote `_emoji` on the unit.
class PlayEmoji : public AUnitAction {
public:
    static void ReadFields(PlayEmoji& t, engine::bt::TaskFields& f);

    engine::bt::TaskStatus OnUpdate() override;

    eEmojyType _emoji = eEmojyType::Happy;
};

}  // namespace campfire
