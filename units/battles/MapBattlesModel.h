#pragma once

namespace engine::di {
class Injector;
}

namespace campfire {

// The fights running on the map. The island asks nothing of it yet; the units' fights fill it.
class MapBattlesModel {
public:
    MapBattlesModel() = default;
    explicit MapBattlesModel(engine::di::Injector& /*injector*/) {}

    int ActiveBattles() const { return _activeBattles; }
    void BattleStarted() { ++_activeBattles; }
    void BattleFinished() {
        if (_activeBattles > 0) --_activeBattles;
    }

private:
    int _activeBattles = 0;
};

}  // namespace campfire
