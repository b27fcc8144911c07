#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "units/core/AUnitModule.h"
#include "world/interactions/IInteractionsHandler.h"

namespace engine {
class ComponentFields;
}

namespace campfire {

// The stand points round a unit where others place themselves to fight it, its reach and its
// selection ring.
class UnitInteractions : public AUnitModule, public IInteractionsHandler {
public:
    struct PointData {
        int Index = 0;
        glm::vec3 Position{0.f};  // offset from the unit
        bool IsFree = true;
    };

    static constexpr float kShowTime = 0.2f;
    static constexpr float kHideTime = 0.3f;

    // Template fields: "_higlight" (object), "_interactionRange", "_interactionPoints" ([[x, y, z], ...]).
    static void ReadFields(UnitInteractions& c, const engine::ComponentFields& f);

    engine::SceneObject* _higlight = nullptr;
    float _interactionRange = 1.5f;
    std::vector<glm::vec3> _interactionPoints;

    void Init(Unit* unit) override;

    float InteractionRange() const { return _interactionRange; }
    bool HasFreeInteractionPoint() const override;
    // The free point nearest to `origin` round where the unit stands or is walking to; none when
    // every point is taken.
    std::optional<InteractionPointData> RequestInteractionPoint(const glm::vec3& origin) override;
    void ClearInteractionPoint(const InteractionPointData& point) override;
    glm::vec3 GetClosestPosition(const glm::vec3& origin) const;
    glm::vec3 GetFarthestPosition(const glm::vec3& origin) const;
    void ShowHighlight(bool instant);
    void HideHighlight(bool instant);

    bool HighlightActive() const { return _highlightActive; }
    const std::vector<PointData>& Points() const { return _points; }

private:
    glm::vec3 Centre() const;
    glm::vec3 UnitPosition() const;

    std::vector<PointData> _points;
    bool _pointsBuilt = false;
    bool _highlightActive = false;
};

}  // namespace campfire
