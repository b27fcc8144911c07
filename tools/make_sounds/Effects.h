#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Synth.h"

namespace sounds {

struct Clip {
    std::string file;  // name under the sounds folder
    std::function<Buffer()> make;
    bool music = false;
};

// Every clip the game ships, sound effects first, then the music loops.
std::vector<Clip> AllClips();

std::vector<Clip> EffectClips();
std::vector<Clip> MusicClips();

}  // namespace sounds
