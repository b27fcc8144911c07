/*
 * Shared base of the deposit tips: binds a deposit, draws its target hit count and rolls for a tip
 * at each cooldown tick.
 */
#include "world/deposits/ADepositTips.h"

#include "engine/core/Runtime.h"
#include "engine/random/Random.h"
#include "world/deposits/BasicResourceDeposit.h"
#include "world/deposits/MapDeposit.h"

namespace campfire {

void ADepositTips::Init(BasicResourceDeposit* deposit) {
    _deposit = deposit;
    _depositData = deposit ? deposit->DepositData() : nullptr;
    InitDepositTips();
}

void ADepositTips::InitDepositTips() {
    _currentHits = 0;
    // Without deposit data the target stays 0 and no random number is drawn.
    _targetHit = _depositData ? _depositData->GetTipHitValue(GetRuntime().GetRandom()) : 0;
}

void ADepositTips::DepoCooldownTick() {
    if (GetRuntime().GetRandom().Range(0.f, 1.f) < kTipChance) TryTriggerTipSpawn();
}

}  // namespace campfire
