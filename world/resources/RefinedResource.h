#pragma once

#include "world/resources/Resource.h"

namespace campfire {

// A refined resource in storage.
class RefinedResource : public Resource {
public:
    using Resource::Resource;
};

}  // namespace campfire
