#pragma once

#include <functional>
#include <memory>
#include <typeindex>

#include "engine/scene/Component.h"

namespace campfire {

class AlertRequest;

// One alert on screen: made once, shown, refreshed and punched by AlertsModel.
class AAlert : public engine::Component {
public:
    virtual std::type_index AlertType() const = 0;
    virtual void ResetTimer() = 0;
    virtual void RefreshData(std::shared_ptr<AlertRequest> data) = 0;
    virtual void Punch() = 0;
    // First show of a request: its data, its timer, then the show routine; `closed` at the end.
    virtual void Spawn(std::shared_ptr<AlertRequest> data, std::function<void(AAlert&)> closed) = 0;
    virtual bool IsHiding() const = 0;
};

}  // namespace campfire
