/*
 * Connects audio and the player's settings to the game in two separate parts: bindings for the
 * game context, and component types for the registry.
 */
#include "core/audio/AudioBindings.h"

#include "core/audio/AudioManagerRootContext.h"
#include "core/audio/AudioManagerView.h"
#include "core/audio/AudioSourceController.h"
#include "core/audio/InitializeGameAudioCommand.h"
#include "core/contexts/GameBindings.h"
#include "core/settings/GameSettingsModel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"

namespace campfire {

void BindAudio(GameBindings& b) {
    // The settings' save record is bound along with the model that goes with it.
    b.SaveRecord<GameSettingsModelSave>(2);
    b.Model<GameSettingsModel>();
    b.StartStep<InitializeGameAudioCommand>(eGameStartStep::InitializeGameAudio);
}

void RegisterAudioComponents(engine::ComponentRegistry& registry) {
    engine::AudioSource::Register(registry);
    AudioManagerView::Register(registry);
    AudioSourceController::Register(registry);
    // Registered by name alone, as this class declares no fields to read.
    registry.Register<AudioManagerRootContext>("AudioManagerRootContext");
}

}  // namespace campfire
