/*
 * A command whose whole state is a reference to the audio service, so that service must outlive
 * it.
 */
#pragma once

#include "engine/di/Command.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class AudioService;

// The island music.
class ChangeSoundThemeToIdle : public engine::di::Command {
public:
    explicit ChangeSoundThemeToIdle(engine::di::Injector& injector);
    void Execute() override;

private:
    AudioService& _audio;
};

}  // namespace campfire
