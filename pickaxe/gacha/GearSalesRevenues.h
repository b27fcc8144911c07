#pragma once

#include "world/resources/ISalesRevenuesEffects.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class GachaItemsModel;

// The sale multiplier of the worn gear, as the resources read it.
class GearSalesRevenues : public ISalesRevenuesEffects {
public:
    explicit GearSalesRevenues(engine::di::Injector& injector);
    float SalesRevenues() const override;

private:
    GachaItemsModel& _gear;
};

}  // namespace campfire
