/*
 * Ties a signal to a list of commands and builds a new run of them each time the signal fires.
 * Bind returns a List that gathers command types through To; its destructor subscribes a dispatch
 * closure and files the subscription in a Record. Dropping that Record ends the binding.
 */
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/di/Command.h"
#include "engine/di/CommandRun.h"
#include "engine/di/Injector.h"
#include "engine/di/Signal.h"
#include "engine/di/TypeKey.h"

namespace engine::di {

namespace detail {
template <class C, class Tuple>
struct MakeCommand;
template <class C, class... Args>
struct MakeCommand<C, std::tuple<Args...>> {
    // The constructor is chosen at compile time: with a payload of one int holding 5, a command
    // that accepts it is made as C(in, 5), otherwise as C(in) and the value is dropped.
    static std::unique_ptr<Command> Make(Injector& in, const std::shared_ptr<const std::tuple<Args...>>& payload) {
        if constexpr (std::is_constructible_v<C, Injector&, const Args&...>) {
            return std::apply([&in](const Args&... a) { return std::unique_ptr<Command>(new C(in, a...)); }, *payload);
        } else {
            static_assert(std::is_constructible_v<C, Injector&>,
                          "a command is constructed from (Injector&, payload...) or (Injector&)");
            return std::unique_ptr<Command>(new C(in));
        }
    }
};
}  // namespace detail

// Which commands a signal runs. Owned by a context; its bindings go with it.
class CommandBinder {
public:
    CommandBinder(CommandRunner& runner, Injector& injector, std::weak_ptr<void> contextLifetime)
        : _runner(runner), _injector(injector), _contextLifetime(std::move(contextLifetime)) {}
    ~CommandBinder();
    CommandBinder(const CommandBinder&) = delete;
    CommandBinder& operator=(const CommandBinder&) = delete;

    template <class S>
    class List {
    public:
        List(CommandBinder& binder, S& signal) : _binder(binder), _signal(signal) {}
        // A copy would commit the same makers again. Bind can still return a List by value because
        // C++17 builds it in place.
        List(const List&) = delete;
        ~List() { Commit(); }

        template <class C>
        List& To() {
            // The function pointer hides the command's type, so different commands fit in one
            // vector, in the order of the To calls.
            _makers.push_back({TypeName<C>(), &detail::MakeCommand<C, typename S::Payload>::Make});
            return *this;
        }
        List& InSequence() {
            _sequence = true;
            return *this;
        }
        List& Once() {
            _once = true;
            return *this;
        }

    private:
        using Maker = std::unique_ptr<Command> (*)(Injector&, const std::shared_ptr<const typename S::Payload>&);
        struct NamedMaker {
            std::string name;
            Maker make;
        };
        void Commit();

        CommandBinder& _binder;
        S& _signal;
        std::vector<NamedMaker> _makers;
        bool _sequence = false;
        bool _once = false;
        bool _committed = false;
    };

    // Bind(signal).To<A>().To<B>().InSequence(); the binding is made when the expression ends.
    template <class S>
    List<S> Bind(S& signal) {
        return List<S>(*this, signal);
    }

    // Drops every list this binder bound to the signal.
    void Unbind(SignalBase& signal);

private:
    struct Record {
        SignalBase* signal;  // compared only
        std::uint64_t id;
        Subscription listening;
    };
    void Remember(SignalBase& s, std::uint64_t id, Subscription listening) { _records.push_back({&s, id, std::move(listening)}); }
    void Forget(std::uint64_t id);

    CommandRunner& _runner;
    Injector& _injector;
    // Handed to each run as a weak pointer, so a run does not keep the context alive through it.
    std::weak_ptr<void> _contextLifetime;
    std::vector<Record> _records;
    std::uint64_t _nextRecord = 1;
};

template <class S>
void CommandBinder::List<S>::Commit() {
    // A list with no To call binds nothing.
    if (_committed || _makers.empty()) return;
    _committed = true;
    // The List is gone by the time the signal fires, so dispatch captures shared makers and copied
    // values, nothing that refers to the List.
    auto makers = std::make_shared<std::vector<NamedMaker>>(std::move(_makers));
    const bool sequence = _sequence;
    const bool once = _once;
    CommandBinder* binder = &_binder;
    const std::uint64_t id = binder->_nextRecord++;
    auto dispatch = [binder, makers, sequence, once, id](const auto&... args) {
        // Matched by id, not by signal, so other lists bound to the same signal stay.
        if (once) binder->Forget(id);
        // The factories share this payload beyond the signal's call: in a sequence a retained
        // command may release much later, and the next one still needs the values.
        auto payload = std::make_shared<const typename S::Payload>(args...);
        std::vector<CommandFactory> factories;
        factories.reserve(makers->size());
        for (const auto& m : *makers) {
            auto make = m.make;
            factories.push_back({m.name, [make, payload](Injector& in) { return make(in, payload); }});
        }
        // The runner takes ownership before Start, because a run with a retained command must
        // outlive this call.
        auto& run = binder->_runner.Add(std::make_unique<CommandRun>(binder->_runner, std::move(factories), sequence,
                                                                      binder->_injector, binder->_contextLifetime));
        run.Start();
    };
    _binder.Remember(_signal, id, once ? _signal.AddOnce(dispatch) : _signal.AddListener(dispatch));
}

}  // namespace engine::di
