#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "core/saves/ASavableModel.h"
#include "core/saves/SaveRangeCheck.h"
#include "core/services/GameUpdateProviderService.h"
#include "engine/core/Event.h"

namespace campfire {

// A building that rises one level at the end of a timed upgrade: the timer counts down each
// frame and once at start for the time away; skipping or cutting it stops just above 0, so the
// next frame completes it and raises the event.
template <class TSave>
class ATimedUpgradeModel : public ASavableModel<TSave> {
public:
    static constexpr float kTimerFloor = 0.01f;

    std::int32_t Level() const { return this->SaveData->Level; }
    float UpgradeTimeLeft() const { return this->SaveData->UpgradeTimeLeft; }
    bool IsUpgradeInProgress() const { return this->SaveData->UpgradeTimeLeft > 0.f; }
    bool IsMaxed() const { return Level() >= UpgradesTotal(); }

    virtual int UpgradesTotal() const = 0;
    virtual float GetUpgradeTime(int currentLevel) const = 0;

    // A step that takes no time (there is none from the last level) starts nothing.
    void StartUpgrade() {
        this->SaveData->UpgradeTimeLeft = std::max(0.f, GetUpgradeTime(Level()));
        this->SavesUpdate();
        OnUpgradeStatusUpdate.Raise();
    }
    void SkipUpgrade() {
        if (IsUpgradeInProgress()) this->SaveData->UpgradeTimeLeft = kTimerFloor;
    }
    void ReduceUpgradeTime(float toReduce) {
        if (!IsUpgradeInProgress()) return;
        this->SaveData->UpgradeTimeLeft = std::max(kTimerFloor, this->SaveData->UpgradeTimeLeft - toReduce);
    }
    void ModelTick(float delta) {
        if (!CountDown(delta)) return;
        this->SavesUpdate();
        OnUpgradeStatusUpdate.Raise();
    }
    // At most one level, whatever the time away; the surplus is lost. No event: no window is
    // open yet at start. A finished step is written like one finished online.
    void OfflineTick(float delta) {
        if (CountDown(delta)) this->SavesUpdate();
    }

    engine::Event<> OnUpgradeStatusUpdate;

protected:
    explicit ATimedUpgradeModel(engine::di::Injector& injector)
        : ASavableModel<TSave>(injector), _updates(injector.Get<GameUpdateProviderService>()) {}

    // After the configuration is read: the record, its ranges, the frame tick.
    void Start(const std::string& document) {
        this->SavesLoad();
        SaveRangeCheck check(document);
        if (this->SaveData->Level <= 0) this->SaveData->UpgradeTimeLeft = 0.f;
        check.AtLeast("lvl", this->SaveData->Level, 1);
        check.Within("lvl", this->SaveData->Level, 1, std::max(1, UpgradesTotal()));
        // An upgrade runs at most its level's configured time (speeding it up only shortens it).
        const double levelTime = GetUpgradeTime(Level());
        if (std::isfinite(levelTime) && !IsMaxed())
            check.Time("timer", this->SaveData->UpgradeTimeLeft, std::max<double>(levelTime, kTimerFloor));
        else
            check.Time("timer", this->SaveData->UpgradeTimeLeft);
        if (IsMaxed() && IsUpgradeInProgress()) check.Fix("timer", std::to_string(this->SaveData->UpgradeTimeLeft), "0");
        if (IsMaxed()) this->SaveData->UpgradeTimeLeft = 0.f;
        if (check.Report()) this->SavesUpdate();
        _tick = _updates.EveryFrame([this](float delta) { ModelTick(delta); });
    }

    // Level c(L): 1 at or below 0, the number of levels above it.
    int Clamp(int level) const { return level <= 0 ? 1 : std::min(level, UpgradesTotal()); }

private:
    bool CountDown(float delta) {
        auto& save = *this->SaveData;
        if (save.UpgradeTimeLeft <= 0.f) return false;
        save.UpgradeTimeLeft -= delta;
        if (save.UpgradeTimeLeft > 0.f) return false;
        save.Level += 1;
        save.UpgradeTimeLeft = 0.f;
        return true;
    }

    GameUpdateProviderService& _updates;
    engine::Subscription _tick;
};

}  // namespace campfire
