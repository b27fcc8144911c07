#pragma once

namespace engine::di {

class CommandRun;

// One action. Commands get their dependencies and the signal's payload in their constructor,
// (Injector&, const Payload&...) or (Injector&), and do their work in Execute. A command that
// must outlive Execute (waits for a frame, a load, a worker task) calls Retain() and later
// Release(); in a sequence the release is what starts the next command.
class Command {
public:
    virtual ~Command() = default;
    virtual void Execute() = 0;

    bool IsRetained() const { return _retained; }

protected:
    void Retain();
    void Release();

private:
    friend class CommandRun;
    CommandRun* _run = nullptr;
    bool _retained = false;
    bool _finished = false;
};

}  // namespace engine::di
