#pragma once

#include <string>
#include "ui/alerts/AlertRequest.h"

namespace campfire {

// Any text, shown in upper case.
class CustomTextAlertRequest : public AlertRequest {
public:
    std::string Text;
};

}  // namespace campfire
