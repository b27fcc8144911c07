#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace campfire {

class TutorialMarker;

// The live tutorial markers by name. Several markers may share a name: a lookup finds the one
// registered first.
class TutorialMarkerRegistry {
public:
    TutorialMarkerRegistry() = default;
    // Markers that outlive the registry forget it.
    ~TutorialMarkerRegistry();
    TutorialMarkerRegistry(const TutorialMarkerRegistry&) = delete;
    TutorialMarkerRegistry& operator=(const TutorialMarkerRegistry&) = delete;

    void Register(TutorialMarker& marker);
    void Unregister(TutorialMarker& marker);
    // A registered marker took another name.
    void Renamed(TutorialMarker& marker, const std::string& previous);
    TutorialMarker* Get(std::string_view markerType) const;
    std::size_t Count() const { return _count; }

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    void Insert(TutorialMarker& marker);
    void Erase(TutorialMarker& marker, const std::string& name);

    // Each name's markers in the order they registered.
    std::unordered_map<std::string, std::vector<TutorialMarker*>, NameHash, std::equal_to<>> _byName;
    std::uint64_t _nextOrder = 0;
    std::size_t _count = 0;
};

}  // namespace campfire
