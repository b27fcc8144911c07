#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine::log {

enum class Level { Info, Warning, Error };

// Lines go to stderr unless a sink is installed; tests install one to read what was logged.
using Sink = std::function<void(Level, std::string_view)>;

void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);
void Write(Level level, std::string_view line);

// Returns the previous sink. An empty sink restores the default (stderr).
Sink SetSink(Sink sink);

// Silences the default stderr output below the given level (the sink still sees everything).
void SetConsoleLevel(Level minimum);

const char* LevelName(Level level);

}  // namespace engine::log
