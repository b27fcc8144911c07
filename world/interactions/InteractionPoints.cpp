/*
 * Lends stand points to units and answers questions about where they are. The authored objects
 * become `_points` once, and each query calls BuildPoints first, so it works even before Awake.
 * Both request overloads choose a free entry and pass it to Hand, which marks it taken and fills
 * the record; ClearInteractionPoint frees it again by the record's ID. The position queries
 * reserve nothing, so a spot they return may be taken by the time a unit arrives.
 */
#include "world/interactions/InteractionPoints.h"

#include <limits>

#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace campfire {

void InteractionPoints::ReadFields(InteractionPoints& c, const engine::ComponentFields& f) {
    f.ReadRefs("_interactionTransforms", c._interactionTransforms);
    f.ReadObject("_interactionPointsHolder", c._interactionPointsHolder);
    f.ReadObject("_tutorialSpawnPoint", c._tutorialSpawnPoint);
}

void InteractionPoints::Awake() { BuildPoints(); }

void InteractionPoints::BuildPoints() const {
    // Built once, when the object wakes (or at the first query of one made in code); points
    // authored later are not served.
    if (_built) return;
    _built = true;
    // Empty slots are skipped but the numbering keeps the authored order: slots A, null, C give
    // the indices 0 and 2. An index is therefore not a position in `_points` and has to be
    // searched for.
    for (std::size_t i = 0; i < _interactionTransforms.size(); ++i)
        if (_interactionTransforms[i]) _points.push_back({static_cast<int>(i), _interactionTransforms[i], true});
}

engine::SceneObject& InteractionPoints::TargetObject() const { return Object(); }

glm::vec3 InteractionPoints::PositionOf(const PointData& p) const { return p.Transform->GetTransform().Position(); }

bool InteractionPoints::HasFreeInteractionPoint() const {
    BuildPoints();
    for (const auto& p : _points)
        if (p.IsFree) return true;
    return false;
}

bool InteractionPoints::HasAnyUnitAssigned() const {
    BuildPoints();
    for (const auto& p : _points)
        if (!p.IsFree) return true;
    return false;
}

// An index with no point behind it reads as not free.
bool InteractionPoints::IsFree(int index) const {
    BuildPoints();
    for (const auto& p : _points)
        if (p.Index == index) return p.IsFree;
    return false;
}

// Both positions are copied at this moment, so a record does not follow an object that moves
// later. TargetObject is virtual, which lets a derived class have units face something other than
// this object.
InteractionPointData InteractionPoints::Hand(PointData& p) {
    InteractionPointData data(*this);
    data.ID = p.Index;
    data.InteractObject = TargetObject().GetTransform().Position();
    data.InteractPoint = PositionOf(p);
    p.IsFree = false;
    return data;
}

std::optional<InteractionPointData> InteractionPoints::RequestInteractionPoint() {
    BuildPoints();
    // Pointers into `_points` stay valid here because the list no longer grows once built.
    std::vector<PointData*> free;
    for (auto& p : _points)
        if (p.IsFree) free.push_back(&p);
    if (free.empty()) return std::nullopt;
    auto& random = GetRuntime().GetRandom();
    // The free count is passed as the upper bound, so Range has to exclude it for the index to
    // stay inside the list.
    return Hand(*free[static_cast<std::size_t>(random.Range(0, static_cast<int>(free.size())))]);
}

std::optional<InteractionPointData> InteractionPoints::RequestInteractionPoint(const glm::vec3& origin) {
    BuildPoints();
    PointData* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (auto& p : _points) {
        if (!p.IsFree) continue;
        const float d = glm::distance(origin, PositionOf(p));
        // The strict comparison is what leaves a tie with the earlier point.
        if (d < bestDistance) {
            bestDistance = d;
            best = &p;
        }
    }
    if (!best) return std::nullopt;
    return Hand(*best);
}

void InteractionPoints::ClearInteractionPoint(const InteractionPointData& point) {
    BuildPoints();
    // IDs are only unique within one component: another one's record with ID 0 would otherwise
    // free this one's point 0.
    if (&point.Handler() != this) return;
    for (auto& p : _points)
        if (p.Index == point.ID) {
            p.IsFree = true;
            return;
        }
}

// Takes the first free point in authored order, or the component's own position when all are
// taken.
glm::vec3 InteractionPoints::GetNextFreePointPosition() const {
    BuildPoints();
    for (const auto& p : _points)
        if (p.IsFree) return PositionOf(p);
    return GetTransform().Position();
}

glm::vec3 InteractionPoints::GetRandomFreePointPosition() const {
    BuildPoints();
    std::vector<const PointData*> free;
    for (const auto& p : _points)
        if (p.IsFree) free.push_back(&p);
    if (free.empty()) return glm::vec3(0.f);
    auto& random = GetRuntime().GetRandom();
    return PositionOf(*free[static_cast<std::size_t>(random.Range(0, static_cast<int>(free.size())))]);
}

// Taken points count as well, unlike in RequestInteractionPoint, so this can name a spot where a
// unit already stands.
glm::vec3 InteractionPoints::GetClosestSpot(const glm::vec3& origin) const {
    BuildPoints();
    const PointData* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& p : _points) {
        const float d = glm::distance(origin, PositionOf(p));
        if (d < bestDistance) {
            bestDistance = d;
            best = &p;
        }
    }
    return best ? PositionOf(*best) : GetTransform().Position();
}

// Chooses among all points, free or taken.
glm::vec3 InteractionPoints::GetRandomSpot() const {
    BuildPoints();
    if (_points.empty()) return GetTransform().Position();
    auto& random = GetRuntime().GetRandom();
    return PositionOf(_points[static_cast<std::size_t>(random.Range(0, static_cast<int>(_points.size())))]);
}

}  // namespace campfire
