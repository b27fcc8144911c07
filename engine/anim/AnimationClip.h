#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::anim {

// Keyframed local transforms of a figure's named parts: rigid low-poly units move their parts
// (body, head, arms, tool) instead of bending a skin. Keys of one track are in time order;
// between keys the pose is interpolated (rotations along the shorter arc).
struct AnimationClip {
    struct Key {
        float time = 0.f;  // seconds from the clip's start
        glm::vec3 position{0.f};
        glm::quat rotation{1.f, 0.f, 0.f, 0.f};
        glm::vec3 scale{1.f};
    };
    struct Track {
        std::string part;  // a descendant's name (or a path like "Body/ArmR")
        bool position = false;
        bool rotation = false;
        bool scale = false;
        std::vector<Key> keys;
    };

    std::string name;
    float length = 1.f;
    std::vector<Track> tracks;

    // The track's pose `seconds` into the clip (held at the first and last key outside them).
    static Key Sample(const Track& track, float seconds);
};

}  // namespace engine::anim
