#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

class GameBindings;

// The audio module and the player's settings in the game context and its start sequence.
void BindAudio(GameBindings& bindings);
// AudioSource, AudioManagerView, AudioSourceController and the module's root context.
void RegisterAudioComponents(engine::ComponentRegistry& registry);

}  // namespace campfire
