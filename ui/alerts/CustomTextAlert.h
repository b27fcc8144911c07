#pragma once

#include "ui/alerts/ABasicAlert.h"
#include "ui/alerts/CustomTextAlertRequest.h"

namespace engine {
class Label;
}

namespace campfire {

// The request's text in upper case.
class CustomTextAlert : public ABasicAlert<CustomTextAlertRequest> {
public:
    engine::Label* _textLabel = nullptr;

protected:
    void RefreshInfo() override;
};

}  // namespace campfire
