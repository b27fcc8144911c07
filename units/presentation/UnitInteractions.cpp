/*
 * Hands out stand points round a unit to those who come to it, answers how far its reach extends,
 * and shows or hides its highlight. ReadFields loads the authored offsets, and the first Init
 * turns them into numbered points that can be claimed. RequestInteractionPoint marks a point taken
 * and returns a ticket, and ClearInteractionPoint frees it again by the ticket's ID. The closest
 * and farthest queries read the authored offsets directly and ignore claims.
 */
#include "units/presentation/UnitInteractions.h"

#include <nlohmann/json.hpp>

#include "engine/assets/ComponentFields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui/tweens/TweenExtensions.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitMove.h"
#include "world/interactions/InteractionPointData.h"

namespace campfire {

void UnitInteractions::ReadFields(UnitInteractions& c, const engine::ComponentFields& f) {
    f.ReadObject("_higlight", c._higlight);
    f.Read("_interactionRange", c._interactionRange);
    auto it = f.Raw().find("_interactionPoints");
    if (it == f.Raw().end() || !it->is_array()) return;
    c._interactionPoints.clear();
    for (const auto& p : *it) {
        // Entries that are not three numbers are skipped, and Init numbers what is left: a good, a
        // bad and a good entry become points 0 and 1.
        if (!p.is_array() || p.size() != 3 || !p[0].is_number() || !p[1].is_number() || !p[2].is_number()) continue;
        c._interactionPoints.emplace_back(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
    }
}

void UnitInteractions::Init(Unit* unit) {
    AUnitModule::Init(unit);
    // The flag starts from the object's real state, so a highlight left active in the template can
    // still be hidden.
    _highlightActive = _higlight && _higlight->ActiveSelf();
    // Built once: claims survive the unit being initialised again.
    if (_pointsBuilt) return;
    _pointsBuilt = true;
    for (std::size_t i = 0; i < _interactionPoints.size(); ++i) _points.push_back({static_cast<int>(i), _interactionPoints[i], true});
}

glm::vec3 UnitInteractions::UnitPosition() const { return GetTransform().Position(); }

// For a walking unit this is its destination, so those who claim a point go where the unit will
// stand and not where it was.
glm::vec3 UnitInteractions::Centre() const {
    const UnitMove* move = _unitModules ? _unitModules->Move : nullptr;
    return move && move->IsMoving() ? move->TargetPosition() : UnitPosition();
}

bool UnitInteractions::HasFreeInteractionPoint() const {
    for (const auto& p : _points)
        if (p.IsFree) return true;
    return false;
}

std::optional<InteractionPointData> UnitInteractions::RequestInteractionPoint(const glm::vec3& origin) {
    const glm::vec3 centre = Centre();
    PointData* best = nullptr;
    float bestDistance = 0.f;
    for (auto& p : _points) {
        if (!p.IsFree) continue;
        // With the centre at (10, 0, 0), offsets (1, 0, 0) and (-1, 0, 0) and an origin at (14, 0,
        // 0), the distances are 3 and 5 and the first point wins. On a tie the earlier point
        // stays.
        const float d = glm::distance(centre + p.Position, origin);
        if (!best || d < bestDistance) {
            best = &p;
            bestDistance = d;
        }
    }
    // Nothing free: no ticket, so that nobody walks to a point that is not theirs or frees one
    // another unit holds.
    if (!best) return std::nullopt;
    // The positions are worked out once, at the claim; the ticket does not follow a unit that
    // changes course later.
    InteractionPointData data(*this);
    data.InteractObject = centre;
    data.InteractPoint = centre + best->Position;
    data.ID = best->Index;
    best->IsFree = false;
    return data;
}

// Goes by the ID alone and frees the point whoever holds it, so a ticket must be given back once,
// by its holder. An unknown ID changes nothing.
void UnitInteractions::ClearInteractionPoint(const InteractionPointData& point) {
    for (auto& p : _points) {
        if (p.Index != point.ID) continue;
        p.IsFree = true;
        return;
    }
}

// From the authored points, so a unit just taken from the pool, not yet initialised, can be
// placed by its reach (the expedition puts its boss by the farthest point).
glm::vec3 UnitInteractions::GetClosestPosition(const glm::vec3& origin) const {
    // Measured from where the unit stands now, unlike a claim, which uses the destination of a
    // moving unit. Without points the answer is the unit's own position.
    const glm::vec3 at = UnitPosition();
    if (_interactionPoints.empty()) return at;
    glm::vec3 best = at + _interactionPoints.front();
    for (const glm::vec3& p : _interactionPoints)
        if (glm::distance(at + p, origin) < glm::distance(best, origin)) best = at + p;
    return best;
}

glm::vec3 UnitInteractions::GetFarthestPosition(const glm::vec3& origin) const {
    const glm::vec3 at = UnitPosition();
    if (_interactionPoints.empty()) return at;
    glm::vec3 best = at + _interactionPoints.front();
    // On equal distances the earlier point stays, as in GetClosestPosition.
    for (const glm::vec3& p : _interactionPoints)
        if (glm::distance(at + p, origin) > glm::distance(best, origin)) best = at + p;
    return best;
}

void UnitInteractions::ShowHighlight(bool instant) {
    if (!_higlight || _highlightActive) return;
    // Set before the tween ends: the flag is the wanted state, so a second call during the
    // animation does not start it again.
    _highlightActive = true;
    if (instant) {
        _higlight->SetActive(true);
        _higlight->GetTransform().SetLocalScale(glm::vec3(1.f));
        return;
    }
    TweenExtensions::DoShowFancy(*_higlight, kShowTime, nullptr);
}

void UnitInteractions::HideHighlight(bool instant) {
    if (!_higlight || !_highlightActive) return;
    _highlightActive = false;
    if (instant) {
        _higlight->SetActive(false);
        // Scaled to zero as well, the counterpart of the full scale that an instant show restores.
        _higlight->GetTransform().SetLocalScale(glm::vec3(0.f));
        return;
    }
    TweenExtensions::DoHideFancy(*_higlight, kHideTime, nullptr);
}

}  // namespace campfire
