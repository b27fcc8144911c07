#pragma once

#include "core/audio/AudioManagerContext.h"
#include "engine/di/ContextRoot.h"

namespace campfire {

// Sits on the audio system object; creates the audio module's context when the object wakes.
class AudioManagerRootContext : public engine::di::ContextRoot<AudioManagerContext> {};

}  // namespace campfire
