#pragma once

#include <memory>

#include "engine/di/View.h"

namespace campfire {

class BasicResourceDeposit;
class ResourceDepositContext;

// The companion that counts its deposit's emptyings towards the zone's enemy trigger.
class ADepositEnemySpawner : public engine::di::View {
public:
    void SetContext(std::shared_ptr<ResourceDepositContext> context) { _context = std::move(context); }
    ResourceDepositContext* Context() const { return _context.get(); }

    virtual bool HasSpawnedEnemy() const = 0;
    virtual void Init(BasicResourceDeposit* deposit) = 0;
    virtual void Tick() = 0;
    virtual void Dispose() {}

protected:
    std::shared_ptr<ResourceDepositContext> _context;
};

}  // namespace campfire
