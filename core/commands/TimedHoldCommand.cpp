#include "core/commands/TimedHoldCommand.h"

#include <utility>

#include "core/services/GameUpdateProviderService.h"
#include "engine/log/Log.h"

namespace campfire {

TimedHoldCommand::TimedHoldCommand(GameUpdateProviderService& updates, float timeoutSeconds,
                                   std::string timeoutMessage)
    : _updates(updates), _timeoutSeconds(timeoutSeconds), _timeoutMessage(std::move(timeoutMessage)) {}

// The tick service may already be gone when a held command is dropped at shutdown: only the
// shared flag tells the tick the command has ended.
TimedHoldCommand::~TimedHoldCommand() {
    if (_pending) *_pending = false;
}

void TimedHoldCommand::BeginHold() {
    _inExecute = true;
    _pending = std::make_shared<bool>(true);
    // Real time, so a paused game cannot hold start-up for ever.
    _tick = _updates.EveryFrameUnscaled([this, pending = _pending](float) {
        if (!*pending) return;
        _waited += _updates.RealDeltaTime();
        if (_waited < _timeoutSeconds) return;
        engine::log::Error(_timeoutMessage);
        Finish();
    });
}

void TimedHoldCommand::EndHold() {
    _inExecute = false;
    if (*_pending) Retain();
}

void TimedHoldCommand::Finish() {
    if (!_pending || !*_pending) return;
    *_pending = false;
    _tick.Reset();
    if (!_inExecute) Release();
}

}  // namespace campfire
