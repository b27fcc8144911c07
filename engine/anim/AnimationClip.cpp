/*
 * Finds a track's pose at a given time by blending the two keys around it.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine::anim {

AnimationClip::Key AnimationClip::Sample(const Track& track, float seconds) {
    // No keys give the default key: no move, no turn, scale 1.
    if (track.keys.empty()) return {};
    if (seconds <= track.keys.front().time) return track.keys.front();
    if (seconds >= track.keys.back().time) return track.keys.back();
    // The two returns above ensure a key on both sides. Keys at 1 and 3 sampled at 1.5 give a
    // factor of 0.25.
    auto next = std::upper_bound(track.keys.begin(), track.keys.end(), seconds,
                                 [](float t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float span = b.time - a.time;
    const float f = span > 0.f ? (seconds - a.time) / span : 1.f;
    Key k;
    k.time = seconds;
    k.position = glm::mix(a.position, b.position, f);
    k.rotation = glm::slerp(a.rotation, b.rotation, f);
    k.scale = glm::mix(a.scale, b.scale, f);
    return k;
}

}  // namespace engine::anim
