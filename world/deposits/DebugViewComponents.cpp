#include "world/deposits/DebugViewComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "world/deposits/AnyDepositDebugView.h"
#include "world/deposits/BasicResourceDeposit.h"

namespace campfire {

void RegisterDebugViewComponents(engine::ComponentRegistry& r) {
    r.Register<AnyDepositDebugView>("AnyDepositDebugView", [](AnyDepositDebugView& v, const engine::ComponentFields& f) {
        f.ReadRef("_label", v._label);
        f.ReadRef("_depo", v._depo);
    });
}

}  // namespace campfire
