#pragma once

#include <string>

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace campfire {

class BasicResourceDeposit;
class MapDeposit;

// A development label over a deposit: its cooldown while it has one, else its stock.
class AnyDepositDebugView : public engine::Component {
public:
    static constexpr float kRefreshInterval = 0.3f;

    engine::Label* _label = nullptr;
    BasicResourceDeposit* _depo = nullptr;

    // Refreshes the label every 0.3 s, on the label's own component, until it is disabled.
    void SetDeposit(BasicResourceDeposit* deposit);
    // "{0}s" (whole seconds of cooldown left) or "{0}/{1}" (stock left / capacity).
    static std::string Text(const MapDeposit& deposit);

protected:
    void OnDestroy() override;

private:
    void Refresh();

    engine::RoutineHandle _routine;
};

}  // namespace campfire
