#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

// Small building blocks for the game's generated sounds: oscillators, noise, filters,
// envelopes, all at one sample rate, all deterministic.
namespace sounds {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<float>;

inline int Samples(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }
inline double MidiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// xorshift: the same noise on every run and machine.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : _s(seed ? seed : 1u) {}
    float White() {
        _s ^= _s << 13;
        _s ^= _s >> 17;
        _s ^= _s << 5;
        return static_cast<float>(_s) / 2147483648.f - 1.f;
    }
    float Uniform() { return 0.5f * (White() + 1.f); }

private:
    std::uint32_t _s;
};

// Phase-accumulating oscillator; the frequency may change every sample.
class Osc {
public:
    double Sine(double hz) { return std::sin(2 * kPi * Step(hz)); }
    double Triangle(double hz) {
        const double p = Step(hz);
        return 4 * std::abs(p - 0.5) - 1;
    }
    double Saw(double hz) { return 2 * Step(hz) - 1; }
    double Square(double hz, double duty = 0.5) { return Step(hz) < duty ? 1.0 : -1.0; }
    double Phase() const { return _phase; }

private:
    double Step(double hz) {
        const double p = _phase;
        _phase += hz / kRate;
        _phase -= std::floor(_phase);
        return p;
    }
    double _phase = 0;
};

// Zero-delay state-variable filter: low, band and high pass at once; stable for any cutoff
// below half the sample rate.
class Svf {
public:
    struct Out {
        double low, band, high;
    };
    Out Run(double x, double cutoffHz, double q = 0.707) {
        cutoffHz = std::fmin(std::fmax(cutoffHz, 10.0), kRate * 0.45);
        const double g = std::tan(kPi * cutoffHz / kRate);
        const double k = 1.0 / q;
        const double a1 = 1.0 / (1.0 + g * (g + k));
        const double a2 = g * a1;
        const double a3 = g * a2;
        const double v3 = x - _ic2;
        const double v1 = a1 * _ic1 + a2 * v3;
        const double v2 = _ic2 + a2 * _ic1 + a3 * v3;
        _ic1 = 2 * v1 - _ic1;
        _ic2 = 2 * v2 - _ic2;
        return {v2, v1, x - k * v1 - v2};
    }

private:
    double _ic1 = 0, _ic2 = 0;
};

// Exponential decay to -60 dB over `t60` seconds.
inline double Decay(double t, double t60) { return t < 0 ? 0 : std::exp(-6.9077552789821 * t / t60); }

// Attack then exponential decay.
inline double Ad(double t, double attack, double t60) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return Decay(t - attack, t60);
}

// Linear attack, hold at 1, linear release ending at `length`.
inline double Ahr(double t, double attack, double release, double length) {
    if (t < 0 || t > length) return 0;
    if (t < attack) return t / attack;
    if (t > length - release) return (length - t) / release;
    return 1;
}

// Adds `src` × gain into `dst` from sample `at`; wraps round the end when `wrap` (loops).
inline void MixInto(Buffer& dst, const Buffer& src, int at, float gain = 1.f, bool wrap = false) {
    const int n = static_cast<int>(dst.size());
    for (std::size_t i = 0; i < src.size(); ++i) {
        int j = at + static_cast<int>(i);
        if (wrap) j = ((j % n) + n) % n;
        if (j >= 0 && j < n) dst[static_cast<std::size_t>(j)] += gain * src[i];
    }
}

// Peak to `peak`; then short fades so a one-shot starts and ends at rest.
inline void Normalize(Buffer& b, float peak) {
    float m = 0;
    for (float s : b) m = std::fmax(m, std::fabs(s));
    if (m <= 0) return;
    for (float& s : b) s *= peak / m;
}
inline void FadeEdges(Buffer& b, double inSeconds, double outSeconds) {
    const int in = std::min<int>(Samples(inSeconds), static_cast<int>(b.size()));
    const int out = std::min<int>(Samples(outSeconds), static_cast<int>(b.size()));
    for (int i = 0; i < in; ++i) b[static_cast<std::size_t>(i)] *= static_cast<float>(i) / static_cast<float>(in);
    for (int i = 0; i < out; ++i) b[b.size() - 1 - static_cast<std::size_t>(i)] *= static_cast<float>(i) / static_cast<float>(out);
}

// Karplus-Strong plucked string.
inline Buffer Pluck(double hz, double seconds, double brightness, std::uint32_t seed) {
    Buffer out(static_cast<std::size_t>(Samples(seconds)));
    const int period = std::max(2, static_cast<int>(std::lround(kRate / hz)));
    std::vector<double> line(static_cast<std::size_t>(period));
    Noise n(seed);
    Svf f;
    for (auto& v : line) v = f.Run(n.White(), 800 + 6000 * brightness).low;
    std::size_t idx = 0;
    double prev = 0;
    for (auto& s : out) {
        const double cur = line[idx];
        const double next = 0.5 * (cur + prev) * 0.996;
        prev = cur;
        line[idx] = next;
        idx = (idx + 1) % line.size();
        s = static_cast<float>(cur);
    }
    return out;
}

// Bell-like tone: inharmonic partials with their own decays.
inline Buffer Bell(double hz, double seconds, double t60) {
    static const double ratios[] = {1.0, 2.0, 2.76, 4.07, 5.43};
    static const double gains[] = {1.0, 0.5, 0.35, 0.2, 0.12};
    Buffer out(static_cast<std::size_t>(Samples(seconds)));
    for (int p = 0; p < 5; ++p) {
        Osc o;
        const double f = hz * ratios[p];
        if (f > kRate * 0.45) continue;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            out[i] += static_cast<float>(gains[p] * Ad(t, 0.002, t60 / (1 + 0.6 * p)) * o.Sine(f));
        }
    }
    return out;
}

// Brass-like note: detuned saws through a filter that opens with the attack.
inline Buffer Brass(double hz, double seconds, double release = 0.08) {
    Buffer out(static_cast<std::size_t>(Samples(seconds + release)));
    Osc a, b;
    Svf f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double env = Ahr(t, 0.03, release, seconds + release);
        const double vib = 1 + 0.004 * std::sin(2 * kPi * 5.5 * t) * std::fmin(t / 0.2, 1.0);
        const double x = 0.5 * (a.Saw(hz * vib) + b.Saw(hz * vib * 1.004));
        out[i] = static_cast<float>(env * f.Run(x, hz * (1.5 + 5 * std::fmin(t / 0.06, 1.0) * (0.6 + 0.4 * env)), 0.8).low);
    }
    return out;
}

}  // namespace sounds
