/*
 * Remembers where a moving deposit stood when it woke and, at Init, takes its roaming radius and
 * capacity from the balance values.
 */
#include "world/deposits/MobileResourceDeposit.h"

#include "config/eFormulaParams.h"
#include "engine/assets/ComponentFields.h"
#include "engine/scene/Transform.h"
#include "world/deposits/MapDeposit.h"

namespace campfire {

void MobileResourceDeposit::ReadFields(MobileResourceDeposit& c, const engine::ComponentFields& f) {
    // The base fields are read first, so registering this one reader covers both classes.
    BasicResourceDeposit::ReadFields(c, f);
    f.Read("_pacifyAnimation", c._pacifyAnimation);
}

void MobileResourceDeposit::Awake() {
    BasicResourceDeposit::Awake();
    _spawnPoint = GetTransform().Position();
}

void MobileResourceDeposit::Init() {
    BasicResourceDeposit::Init();
    InitMovingData();
}

void MobileResourceDeposit::InitMovingData() {
    _moveSpeed = kMoveSpeed;
    // Without deposit data the speed is still set, while radius and capacity keep their earlier
    // values, 0 on a fresh object.
    if (!DepositData()) return;
    _moveRadius = static_cast<float>(DepositData()->GetBalanceValue(eFormulaParams::Range, 0));
    _capacity = static_cast<float>(DepositData()->GetBalanceValue(eFormulaParams::Capacity, 0));
}

}  // namespace campfire
