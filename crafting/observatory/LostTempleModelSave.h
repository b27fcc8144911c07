/*
 * Gives the lost temple a save type of its own, adding no fields.
 */
#pragma once

#include "crafting/observatory/TimedUpgradeSave.h"

namespace campfire {

class LostTempleModelSave : public TimedUpgradeSave {};

}  // namespace campfire
