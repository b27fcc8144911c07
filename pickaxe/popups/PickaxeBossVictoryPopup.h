#pragma once

#include <map>
#include <vector>

#include "base/enums/eGachaItemRarity.h"
#include "base/enums/eLootBoxType.h"
#include "engine/core/Subscription.h"
#include "pickaxe/popups/PickaxeBossVictoryPopupContext.h"
#include "pickaxe/popups/PickaxeBossVictoryPopupRequest.h"
#include "ui/windows/AWindowWithArgs.h"

namespace engine {
class ComponentFields;
}

namespace campfire {

class LootboxDropLine;
class UIButtonComponent;
class UIButtonVisualsRV;

// The boss fell: what the free box and the video box can hold, and the claim of either. Both
// are the common boxes; the loot-box opening closes the popup.
class PickaxeBossVictoryPopup : public AWindowWithArgs<PickaxeBossVictoryPopupRequest> {
public:
    static void ReadFields(PickaxeBossVictoryPopup& c, const engine::ComponentFields& f);

    using Chances = std::map<eGachaItemRarity, float>;

    eWindowType WindowType() const override { return eWindowType::Popup; }
    void Inject(engine::di::Injector& injector) override;
    void Uninject() override { Context = {}; }

    std::vector<LootboxDropLine*> _raritiesFree;
    std::vector<LootboxDropLine*> _raritiesRv;
    UIButtonComponent* _claimButton = nullptr;
    UIButtonComponent* _rewardedClaimButton = nullptr;
    UIButtonVisualsRV* _rewardedVisuals = nullptr;

    PickaxeBossVictoryPopupContext Context;

    // Each line's share of `chances` in percent, marked up or down where it differs from its
    // share of `compare`; a sum of 0 shows 0 % and divides nothing.
    static void FillLines(const std::vector<LootboxDropLine*>& lines, const Chances& chances, const Chances& compare);

    void OnClaim();
    void OnRewardedClaim();

protected:
    void OnOpened() override;
    void OnBeforeClose() override;

private:
    void UpdateRewardedButton();
    void Claim(eLootBoxType type);
    void Unsubscribe();

    bool _claimed = false;
    engine::Subscription _claim, _rewardedClaim, _currency, _rvStatus;
};

}  // namespace campfire
