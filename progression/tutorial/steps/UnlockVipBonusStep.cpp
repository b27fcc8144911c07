/*
 * Finishes as soon as it starts and changes nothing itself.
 */
#include "progression/tutorial/steps/UnlockVipBonusStep.h"



namespace campfire {

void UnlockVipBonusStep::Start() {
    FinishStep();
}

}  // namespace campfire
