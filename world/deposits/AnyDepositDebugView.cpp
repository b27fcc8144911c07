/*
 * Writes a deposit's cooldown or stock to a label at a fixed interval, from a routine that runs on
 * the label and is stopped when this view is destroyed.
 */
#include "world/deposits/AnyDepositDebugView.h"

#include <cmath>

#include "engine/ui/Label.h"
#include "base/utils/YieldsUtil.h"
#include "world/deposits/BasicResourceDeposit.h"
#include "world/deposits/MapDeposit.h"

namespace campfire {

std::string AnyDepositDebugView::Text(const MapDeposit& deposit) {
    const float left = deposit.CooldownLeft();
    // Fractions are cut off: 12.7 shows "12s", and the last part of a second shows "0s" before the
    // stock returns.
    if (left > 0.f) return std::to_string(static_cast<long long>(std::trunc(left))) + "s";
    const auto [current, maximum] = deposit.GetProgression();
    return std::to_string(current) + "/" + std::to_string(maximum);
}

void AnyDepositDebugView::Refresh() {
    if (!_label || !_depo) return;
    if (const MapDeposit* deposit = _depo->Deposit()) _label->text = Text(*deposit);
}

void AnyDepositDebugView::SetDeposit(BasicResourceDeposit* deposit) {
    _depo = deposit;
    if (!_label) return;
    // Ends the loop of an earlier call, so that setting another deposit leaves one routine
    // refreshing the label.
    _label->StopRoutine(_routine);
    _routine = _label->StartRoutine([this]() -> engine::Routine {
        while (true) {
            Refresh();
            co_await YieldsUtil::Wait(kRefreshInterval);
        }
    });
}

void AnyDepositDebugView::OnDestroy() {
    // The routine runs on the label, which may outlive this view.
    if (_label) _label->StopRoutine(_routine);
}

}  // namespace campfire
