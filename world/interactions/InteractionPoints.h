#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "world/interactions/IInteractionsHandler.h"
#include "world/interactions/InteractionPointData.h"

namespace engine {
class ComponentFields;
class SceneObject;
}  // namespace engine

namespace campfire {

// The ring of stand points of a deposit or facility. Positions are read at each query, so the
// points move with their objects. Which unit holds a point lives only in the handed-out record.
class InteractionPoints : public engine::Component, public IInteractionsHandler {
public:
    static void ReadFields(InteractionPoints& c, const engine::ComponentFields& f);

    // Authored: the stand points in order, and the tutorial's placement spot.
    std::vector<engine::SceneObject*> _interactionTransforms;
    engine::SceneObject* _interactionPointsHolder = nullptr;
    engine::SceneObject* _tutorialSpawnPoint = nullptr;

    const std::vector<engine::SceneObject*>& PointsPreview() const { return _interactionTransforms; }
    virtual engine::SceneObject& TargetObject() const;
    engine::SceneObject* TutorialSpawnPoint() const { return _tutorialSpawnPoint; }

    bool HasFreeInteractionPoint() const override;
    bool HasAnyUnitAssigned() const;
    // A random free point.
    std::optional<InteractionPointData> RequestInteractionPoint();
    // The free point nearest to `origin`; of two at one distance the earlier one.
    std::optional<InteractionPointData> RequestInteractionPoint(const glm::vec3& origin) override;
    void ClearInteractionPoint(const InteractionPointData& point) override;

    glm::vec3 GetNextFreePointPosition() const;
    glm::vec3 GetRandomFreePointPosition() const;
    glm::vec3 GetClosestSpot(const glm::vec3& origin) const;
    // The component's own position when it has no points.
    glm::vec3 GetRandomSpot() const;

    std::size_t PointCount() const {
        BuildPoints();
        return _points.size();
    }
    bool IsFree(int index) const;

protected:
    void Awake() override;

private:
    struct PointData {
        int Index = 0;
        engine::SceneObject* Transform = nullptr;
        bool IsFree = true;
    };

    glm::vec3 PositionOf(const PointData& p) const;
    InteractionPointData Hand(PointData& p);
    void BuildPoints() const;

    mutable std::vector<PointData> _points;
    mutable bool _built = false;
};

}  // namespace campfire
