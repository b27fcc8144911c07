#pragma once

#include <typeindex>

#include "ui/windows/AWindowAnimated.h"

namespace campfire {

// A window that names its request class.
class AWindowArgsType : public AWindowAnimated {
public:
    virtual std::type_index ArgType() const = 0;
};

}  // namespace campfire
