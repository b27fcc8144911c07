#pragma once

#include "progression/tutorial/eDialogCharacterType.h"

namespace campfire {

class DialogCharacterInfo {
public:
    DialogCharacterInfo(eDialogCharacterType characterType, int characterId)
        : CharacterType(characterType), CharacterId(characterId) {}

    eDialogCharacterType CharacterType;
    int CharacterId;  // a survivor id, for Survivor
};

}  // namespace campfire
