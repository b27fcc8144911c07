#pragma once

#include <string>

#include "base/enums/eResourceItem.h"

namespace campfire {

class ResourcesModel;

// The icon a crafting cell shows for a resource (the slots and the recipe rows alike); a
// resource without one is said in the log and its cell shows none.
class ResourceCellIcon {
public:
    static std::string Of(const ResourcesModel* resources, eResourceItem resource);
};

}  // namespace campfire
