/*
 * Marks a command as retained and tells its run once, on the first valid release.
 */
#include "engine/di/Command.h"

#include "engine/di/CommandRun.h"

namespace engine::di {

void Command::Retain() { _retained = true; }

void Command::Release() {
    if (!_retained || _finished) return;
    _retained = false;
    _finished = true;
    if (_run) _run->OnCommandReleased(*this);
}

}  // namespace engine::di
