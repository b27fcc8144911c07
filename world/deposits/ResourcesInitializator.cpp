/*
 * Builds one shared context on injection and passes it to each listed deposit on enabling;
 * injection has to come first for the deposits to get anything.
 */
#include "world/deposits/ResourcesInitializator.h"

#include "engine/assets/ComponentFields.h"
#include "engine/log/Log.h"
#include "world/deposits/BasicResourceDeposit.h"
#include "world/deposits/ResourceDepositContext.h"

namespace campfire {

ResourcesInitializator::ResourcesInitializator() = default;
ResourcesInitializator::~ResourcesInitializator() = default;

void ResourcesInitializator::ReadFields(ResourcesInitializator& c, const engine::ComponentFields& f) {
    f.ReadRefs("_deposites", c._deposites);
}

void ResourcesInitializator::Inject(engine::di::Injector& injector) {
    // A failed lookup is logged instead of escaping; _context then stays null and InitDeposites
    // does nothing.
    try {
        _context = std::make_shared<ResourceDepositContext>(injector);
    } catch (const std::exception& e) {
        engine::log::Error(std::string("DEPOSITS :: the deposits' context cannot be made: ") + e.what());
    }
}

void ResourcesInitializator::InitDeposites() {
    if (!_context) return;
    // Empty entries in the list are skipped.
    for (auto* deposit : _deposites)
        if (deposit) deposit->SetContext(_context);
}

}  // namespace campfire
