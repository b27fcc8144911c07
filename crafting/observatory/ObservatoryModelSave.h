/*
 * Gives the observatory its own save type, with level and timer inherited unchanged.
 */
#pragma once

#include "crafting/observatory/TimedUpgradeSave.h"

namespace campfire {

class ObservatoryModelSave : public TimedUpgradeSave {};

}  // namespace campfire
