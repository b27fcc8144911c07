#pragma once

#include <cstdint>

namespace engine {

// Game time in integer microseconds so long runs and fast-forwards do not drift;
// handed out as float seconds per frame.
class FrameClock {
public:
    // Starts a new frame that lasted `unscaledMicros` of real time.
    void Advance(std::int64_t unscaledMicros);

    float DeltaTime() const { return _delta; }
    float UnscaledDeltaTime() const { return _unscaledDelta; }
    double Time() const { return static_cast<double>(_scaledMicros) * 1e-6; }
    double UnscaledTime() const { return static_cast<double>(_unscaledMicros) * 1e-6; }
    std::int64_t TimeMicros() const { return _scaledMicros; }
    std::int64_t UnscaledTimeMicros() const { return _unscaledMicros; }
    std::int64_t FrameCount() const { return _frameCount; }

    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0.f ? 0.f : scale; }

    // Frame pacing wishes of the game; the window backend honours them.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
    int VSyncCount() const { return _vSyncCount; }
    void SetVSyncCount(int count) { _vSyncCount = count; }

private:
    std::int64_t _scaledMicros = 0;
    std::int64_t _unscaledMicros = 0;
    std::int64_t _frameCount = 0;
    std::int64_t _scaledRemainder = 0;  // sub-microsecond carry of the time scale, in 1/1024 us
    float _delta = 0.f;
    float _unscaledDelta = 0.f;
    float _timeScale = 1.f;
    int _targetFrameRate = -1;
    int _vSyncCount = 1;
};

}  // namespace engine
