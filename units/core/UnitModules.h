#pragma once

// The module kinds of a unit's ten slots, for code that fills or names them all.
#include "units/animation/UnitAnimate.h"
#include "units/core/UnitHealthbar.h"
#include "units/core/UnitHealthbarEmpty.h"
#include "units/core/UnitInfo.h"
#include "units/objects/UnitObjects.h"
#include "units/presentation/UnitAudio.h"
#include "units/presentation/UnitEmoji.h"
#include "units/presentation/UnitInteractions.h"
#include "units/resources/UnitResources.h"
