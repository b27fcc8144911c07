#include "world/deposits/MapDeposit.h"

#include <cmath>
#include <limits>
#include <string>

#include "core/saves/SaveRangeCheck.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "base/utils/RoundingExtensions.h"
#include "world/deposits/IDepositView.h"

namespace campfire {

MapDeposit::MapDeposit(eResourceDeposit type, int zone, IDepositView* view, const MapDataDepositeJson* config, DepositSaveData* save)
    : DepositType(type), ZoneIndex(zone), _view(view), _config(config), _save(save) {
    if (_config) {
        for (const auto& f : _config->Resources) _resources.push_back(f.Resource);
        _weightedMultipliers = _config->Tips.WeightedMultipliers();
    }
}

glm::vec3 MapDeposit::Position() const { return _view ? _view->WorldPosition() : glm::vec3(0.f); }
bool MapDeposit::HasAnyUnit() const { return _view && _view->HasAnyUnit(); }

const DepositResourceSaveData* MapDeposit::Entry(eResourceItem resource) const {
    if (!_save) return nullptr;
    for (const auto& r : _save->Resources)
        if (r.ResourceType == resource) return &r;
    return nullptr;
}

bool MapDeposit::HasResourcesLeft(eResourceItem resource) const {
    bool yields = false;
    for (auto r : _resources) yields = yields || r == resource;
    const auto* e = Entry(resource);
    return yields && e && e->ResourcesCurrent > 0;
}

bool MapDeposit::CanCollectResource(eResourceItem resource) const {
    return HasResourcesLeft(resource) && _view && _view->HasFreeSpot();
}

double MapDeposit::GetBalanceValue(eFormulaParams param, int levelOffset) const {
    if (_config)
        for (const auto& f : _config->Balance)
            if (f.Param == param) return f.GetValue((_save ? _save->DepositLevel : 1) + levelOffset);
    return 1.0;
}

double MapDeposit::GetCooldownTime(int campfireLevel) const {
    if (_config)
        for (const auto& f : _config->Balance)
            if (f.Param == eFormulaParams::Cooldown) return f.GetValue(campfireLevel - Level);
    return 0.0;
}

std::pair<int, int> MapDeposit::GetProgression() const {
    int current = 0, max = 0;
    if (_save)
        for (const auto& r : _save->Resources) {
            current += r.ResourcesCurrent;
            max += r.ResourcesMax;
        }
    return {current, max};
}

int MapDeposit::GetTipHitValue(engine::Random& random) const {
    if (!_config) return 0;
    const int lo = _config->Tips.MinBlows, hi = std::max(_config->Tips.MinBlows, _config->Tips.MaxBlows);
    return random.Range(lo, hi + 1);
}

int MapDeposit::GetTipMultiplier(engine::Random& random) const {
    if (_weightedMultipliers.empty()) return 1;
    return _weightedMultipliers[static_cast<std::size_t>(random.Range(0, static_cast<int>(_weightedMultipliers.size())))];
}

std::int32_t MapDeposit::SaneCapacity(double value, eResourceDeposit type, int id) {
    constexpr double largest = std::numeric_limits<std::int32_t>::max();
    if (value >= 0 && value <= largest) return static_cast<std::int32_t>(value);
    const std::int32_t sane = value > largest ? std::numeric_limits<std::int32_t>::max() : 0;
    engine::log::Error("DEPOSITS :: the content gives " + std::string(EnumInfo<eResourceDeposit>::NameOf(type)) + " #" +
                       std::to_string(id) + " a stock of " + SaveRangeCheck::Text(value) + "; it holds " + std::to_string(sane));
    return sane;
}

void MapDeposit::RecalcuateCapacity(int campfireLevel, float boost) {
    if (!_config || !_save) return;
    for (const auto& f : _config->Resources) {
        const float value = static_cast<float>(f.GetValue(campfireLevel) * boost);
        const auto max = SaneCapacity(std::nearbyint(value), DepositType, _save->UniqID);  // halves to even
        bool found = false;
        for (auto& r : _save->Resources)
            if (r.ResourceType == f.Resource) {
                r.ResourcesMax = max;
                found = true;
            }
        if (!found) _save->Resources.push_back({f.Resource, max, 0});
    }
}

}  // namespace campfire
