#pragma once

#include "world/resources/Resource.h"

namespace campfire {

// A crafted item in storage.
class ItemResource : public Resource {
public:
    using Resource::Resource;
};

}  // namespace campfire
