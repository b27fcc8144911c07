/*
 * Files markers in a list per name, each list sorted by registration number. Registry and marker
 * point at each other: Register sets the marker's back pointer, and Unregister or the destructor
 * clears it. Raw pointers are stored, so a marker must unregister before it dies.
 */
#include "ui/tutorial/TutorialMarkerRegistry.h"

#include <algorithm>

#include "ui/tutorial/TutorialMarker.h"

namespace campfire {

TutorialMarkerRegistry::~TutorialMarkerRegistry() {
    // Otherwise a marker destroyed later would call Unregister on a registry that is gone.
    for (auto& [name, markers] : _byName)
        for (TutorialMarker* marker : markers) marker->_registry = nullptr;
}

void TutorialMarkerRegistry::Register(TutorialMarker& marker) {
    if (marker._registry == this) return;
    marker._registry = this;
    marker._registrationOrder = _nextOrder++;
    ++_count;
    Insert(marker);
}

void TutorialMarkerRegistry::Unregister(TutorialMarker& marker) {
    if (marker._registry != this) return;
    // Erase looks under the marker's current name, so every rename has to come through Renamed
    // first.
    Erase(marker, marker.MarkerType());
    marker._registry = nullptr;
    --_count;
}

void TutorialMarkerRegistry::Renamed(TutorialMarker& marker, const std::string& previous) {
    if (marker._registry != this) return;
    Erase(marker, previous);
    Insert(marker);
}

TutorialMarker* TutorialMarkerRegistry::Get(std::string_view markerType) const {
    const auto found = _byName.find(markerType);
    return found == _byName.end() || found->second.empty() ? nullptr : found->second.front();
}

void TutorialMarkerRegistry::Insert(TutorialMarker& marker) {
    auto& list = _byName[marker.MarkerType()];
    // A renamed marker keeps its number and takes its old rank: number 3 entering a list of 2 and
    // 5 lands between them, and Get still returns 2.
    const auto at = std::upper_bound(list.begin(), list.end(), marker._registrationOrder,
                                     [](std::uint64_t order, const TutorialMarker* m) { return order < m->_registrationOrder; });
    list.insert(at, &marker);
}

void TutorialMarkerRegistry::Erase(TutorialMarker& marker, const std::string& name) {
    const auto found = _byName.find(name);
    if (found == _byName.end()) return;
    std::erase(found->second, &marker);
    if (found->second.empty()) _byName.erase(found);
}

}  // namespace campfire
