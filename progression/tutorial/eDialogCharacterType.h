#pragma once

namespace campfire {

// Who speaks in a tutorial or survivor dialog.
enum class eDialogCharacterType : int {
    Survivor = 0,     // a survivor of SurvivorsModel, by id (0 is the player's castaway)
    OldSurvivor = 1,  // the old castaway who guides the player
    SlimeKing = 2,
};

}  // namespace campfire
