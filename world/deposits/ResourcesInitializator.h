/*
 * Declares the view that owns the deposits' shared context and the list of deposits it goes to.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/di/View.h"

namespace engine {
class ComponentFields;
}

namespace campfire {

class BasicResourceDeposit;
class ResourceDepositContext;

// Hands every deposit of the map the shared context, before the deposits start.
class ResourcesInitializator : public engine::di::View {
public:
    static void ReadFields(ResourcesInitializator& c, const engine::ComponentFields& f);

    ResourcesInitializator();
    ~ResourcesInitializator() override;

    std::vector<BasicResourceDeposit*> _deposites;

    void InitDeposites();
    // Null until Inject has succeeded.
    ResourceDepositContext* Context() const { return _context.get(); }

protected:
    void Inject(engine::di::Injector& injector) override;
    // Runs at every enabling, so a second one hands out the same context again.
    void OnEnable() override { InitDeposites(); }

private:
    std::shared_ptr<ResourceDepositContext> _context;
};

}  // namespace campfire
