/*
 * Looks up a resource's icon name and logs a warning when it comes back empty; a null model takes
 * the same path, so callers need not check for one.
 */
#include "crafting/ui/ResourceCellIcon.h"

#include "base/json/TryEnum.h"
#include "engine/log/Log.h"
#include "world/resources/ResourcesModel.h"

namespace campfire {

std::string ResourceCellIcon::Of(const ResourcesModel* resources, eResourceItem resource) {
    std::string name = resources ? resources->GetResourceIcon(resource) : std::string();
    if (name.empty()) engine::log::Warning("CRAFTING :: " + TryEnum<eResourceItem>::Text(resource) + " has no icon; its cell shows none");
    return name;
}

}  // namespace campfire
