#pragma once

#include <memory>

#include "engine/di/View.h"

namespace campfire {

class BasicResourceDeposit;
class MapDeposit;
class ResourceDepositContext;

// The companion that rolls, each time its deposit runs empty, whether something is left
// beside it for the player to tap.
class ADepositTips : public engine::di::View {
public:
    static constexpr float kTipChance = 0.9f;

    void SetContext(std::shared_ptr<ResourceDepositContext> context) { _context = std::move(context); }
    ResourceDepositContext* Context() const { return _context.get(); }
    BasicResourceDeposit* Deposit() const { return _deposit; }

    virtual void Init(BasicResourceDeposit* deposit);
    virtual void Dispose() {}
    virtual void DepoHitTick() {}
    // A uniform draw in [0, 1) below the tip chance tries a tip.
    virtual void DepoCooldownTick();
    virtual void TryTriggerTipSpawn() = 0;

    int CurrentHits() const { return _currentHits; }
    int TargetHit() const { return _targetHit; }

protected:
    void InitDepositTips();

    BasicResourceDeposit* _deposit = nullptr;
    std::shared_ptr<ResourceDepositContext> _context;
    MapDeposit* _depositData = nullptr;
    int _currentHits = 0;
    int _targetHit = 0;
};

}  // namespace campfire
