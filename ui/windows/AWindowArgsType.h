#pragma once

#include <memory>
#include <typeindex>

#include "ui/windows/AWindowAnimated.h"

namespace campfire {

// A window that names its request class.
class AWindowArgsType : public AWindowAnimated {
public:
    virtual std::type_index ArgType() const = 0;
    // A fresh request for this window, with the default flags.
    virtual std::shared_ptr<AWindowRequest> NewRequest() const = 0;
};

}  // namespace campfire
