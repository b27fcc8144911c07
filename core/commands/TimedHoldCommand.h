#pragma once

#include <memory>
#include <string>

#include "engine/core/Subscription.h"
#include "engine/di/Command.h"

namespace campfire {

class GameUpdateProviderService;

// A start step that waits for an outside client: it holds the sequence until the client
// answers, but never longer than its time-out (logged), and a client that answers at once
// finishes the step inside Execute without holding it. The client's callbacks check the
// shared flag of `Pending()`, which outlives the command when a held step is dropped.
class TimedHoldCommand : public engine::di::Command {
public:
    ~TimedHoldCommand() override;

protected:
    TimedHoldCommand(GameUpdateProviderService& updates, float timeoutSeconds, std::string timeoutMessage);

    // Starts the time-out, runs `start` (which calls the client) and holds the step if the
    // client has not finished it by then.
    template <typename TStart>
    void HoldUntilFinished(TStart&& start) {
        BeginHold();
        start();
        EndHold();
    }
    // False once the step has ended; callbacks capture it to outlive the command.
    const std::shared_ptr<bool>& Pending() const { return _pending; }
    void Finish();

private:
    void BeginHold();
    void EndHold();

    GameUpdateProviderService& _updates;
    float _timeoutSeconds;
    std::string _timeoutMessage;
    std::shared_ptr<bool> _pending;
    float _waited = 0;
    bool _inExecute = false;
    engine::Subscription _tick;  // ends quietly when the tick service went first
};

}  // namespace campfire
