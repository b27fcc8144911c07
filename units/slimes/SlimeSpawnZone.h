#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "config/eSlimeType.h"
#include "engine/core/Subscription.h"
#include "engine/routines/RoutineScheduler.h"
#include "ui/components/BaseObjectView.h"
#include "units/slimes/MapSlimesModelSave.h"

namespace engine {
class ComponentFields;
class SceneObject;
class Template;
}  // namespace engine

namespace campfire {

class ConfigsProviderService;
class IPoolService;
class ITutorialProgress;
class MapSlimesModel;
class SlimePortal;
class Unit;

// One map zone's share of the slime waves: it shows the portal the model gives it, sends the
// groups the model asks for (each slime jumping out of the portal onto the mesh), tracks its
// portals and slimes and rebuilds its part of an unfinished wave when the map loads again.
class SlimeSpawnZone : public BaseObjectView {
public:
    static void ReadFields(SlimeSpawnZone& c, const engine::ComponentFields& f);

    static constexpr float kLandSearchRadius = 5.f;
    static constexpr float kJumpTime = 0.5f;
    static constexpr float kJumpPower = 2.25f;

    std::int32_t _zoneID = 0;
    bool _isTutorialZone = false;
    std::vector<engine::SceneObject*> _spawnPoints;
    // "Templates/Marker"; optional.
    std::string _slimeTutorialMarker;

    int ZoneID() const { return _zoneID; }
    // Whether the zone can show a portal at all (it has a spawn point and the art exists).
    bool CanOpenPortal() const;
    SlimePortal* SpawnPortal(const MapPortalInfo& data, bool fancyAnim);
    // Starts one group from a random portal; its size.
    int SpawnSlimeGroup();
    void DestroyPortals();
    void DestroySlimes();
    const std::vector<SlimePortal*>& GetPortals() const { return _portals; }
    const std::vector<Unit*>& Slimes() const { return _slimes; }

    // One slime of that kind out of the portal; null (logged) for a kind without a template.
    Unit* SpawnSlime(SlimePortal& portal, eSlimeType type);

protected:
    void Inject(engine::di::Injector& injector) override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    engine::Routine SpawnGroupRoutine(SlimePortal* portal, int count);
    Unit* MakeSlimeUnit(eSlimeType type);
    void OnSlimeKilled(Unit* slime);
    void AddTutorialMarkerOnSlime(Unit& slime);
    void RebuildFromSave();
    void RemoveTutorialMarker(Unit& slime);
    void Release(Unit& slime);

    // A tutorial marker on a slime, and the click of its button that counts as a tap.
    struct TutorialMark {
        engine::SceneObject* marker = nullptr;
        engine::Subscription click;
    };

    ConfigsProviderService* _configs = nullptr;
    MapSlimesModel* _model = nullptr;
    IPoolService* _pool = nullptr;
    ITutorialProgress* _tutorials = nullptr;
    std::vector<SlimePortal*> _portals;
    std::vector<Unit*> _slimes;
    std::map<Unit*, engine::Subscription> _killTokens;
    std::map<Unit*, TutorialMark> _marks;
    std::vector<engine::RoutineHandle> _groups;
    bool _registered = false;
};

}  // namespace campfire
