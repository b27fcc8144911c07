/*
 * Sends a line to the installed sink or, when there is none, to stderr if its level reaches the
 * console minimum. Info, Warning and Error go through Write, and SetSink takes the same mutex, so
 * a sink is never replaced while a line is in it.
 */
#include "engine/log/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine::log {
namespace {
std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}
Sink& CurrentSink() {
    static Sink sink;
    return sink;
}
// Atomic, as SetConsoleLevel changes it without taking the mutex.
std::atomic<int> g_consoleLevel{static_cast<int>(Level::Info)};
}  // namespace

const char* LevelName(Level level) {
    switch (level) {
        case Level::Info: return "info";
        case Level::Warning: return "warning";
        case Level::Error: return "error";
    }
    return "info";
}

void Write(Level level, std::string_view line) {
    // Worker threads log too (preload parsing), so the sink is called under a lock.
    std::lock_guard lock(SinkMutex());
    if (auto& sink = CurrentSink()) {
        // The mutex is held here and is not recursive, so a sink must not log or call SetSink.
        sink(level, line);
        return;
    }
    if (static_cast<int>(level) < g_consoleLevel.load()) return;
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(line.size()), line.data());
}

void Info(std::string_view line) { Write(Level::Info, line); }
void Warning(std::string_view line) { Write(Level::Warning, line); }
void Error(std::string_view line) { Write(Level::Error, line); }

Sink SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void SetConsoleLevel(Level minimum) { g_consoleLevel = static_cast<int>(minimum); }

}  // namespace engine::log
