#include <array>
#include <cmath>
#include <vector>

#include "Effects.h"

// The three music loops. Each is a whole number of bars on a grid of sixteenth notes that is a
// whole number of samples long, and every note's tail wraps round to the start, so the loop
// joins itself without a gap or a click.
namespace sounds {

namespace {

double T(std::size_t i) { return static_cast<double>(i) / kRate; }

struct Grid {
    int stepSamples;  // one sixteenth note
    int bars;
    int Length() const { return stepSamples * 16 * bars; }
    int At(double step) const { return static_cast<int>(std::lround(step * stepSamples)); }
    double Seconds(double steps) const { return steps * stepSamples / static_cast<double>(kRate); }
};

struct Note {
    double step;  // from the start of the loop
    double midi;
    double steps;  // length
};

Buffer Kick() {
    Buffer b(static_cast<std::size_t>(Samples(0.3)));
    Osc o;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = T(i);
        b[i] = static_cast<float>(Ad(t, 0.001, 0.25) * o.Sine(45 + 110 * std::exp(-t * 35)));
    }
    return b;
}

Buffer Snare(std::uint32_t seed) {
    Buffer b(static_cast<std::size_t>(Samples(0.2)));
    Noise n(seed);
    Svf f;
    Osc o;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = T(i);
        b[i] = static_cast<float>(Ad(t, 0.001, 0.14) * f.Run(n.White(), 1800, 0.8).band * 1.4 + Ad(t, 0.001, 0.06) * 0.5 * o.Sine(190));
    }
    return b;
}

Buffer Hat(double t60, std::uint32_t seed) {
    Buffer b(static_cast<std::size_t>(Samples(t60 + 0.02)));
    Noise n(seed);
    Svf f;
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<float>(Ad(T(i), 0.0005, t60) * f.Run(n.White(), 7000, 0.8).high);
    return b;
}

// A soft pad: two detuned triangles with a slow swell.
Buffer Pad(double hz, double seconds) {
    const double release = 0.6;
    Buffer b(static_cast<std::size_t>(Samples(seconds + release)));
    Osc a, c;
    Svf f;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = T(i);
        const double env = Ahr(t, 0.5, release + 0.3, seconds + release);
        b[i] = static_cast<float>(env * f.Run(0.5 * (a.Triangle(hz) + c.Triangle(hz * 1.003)), 1400, 0.6).low);
    }
    return b;
}

Buffer Bass(double hz, double seconds, double cutoff, int wave) {
    const double release = 0.03;
    Buffer b(static_cast<std::size_t>(Samples(seconds + release)));
    Osc o;
    Svf f;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = T(i);
        const double env = Ahr(t, 0.005, release + 0.02, seconds + release) * (0.7 + 0.3 * std::exp(-t * 8));
        const double x = wave == 0 ? o.Sine(hz) * 0.8 + 0.2 * o.Triangle(hz) : o.Square(hz);
        b[i] = static_cast<float>(env * f.Run(x, cutoff * (0.6 + 0.4 * std::exp(-t * 10)), 0.9).low);
    }
    return b;
}

Buffer Lead(double hz, double seconds, double duty) {
    const double release = 0.04;
    Buffer b(static_cast<std::size_t>(Samples(seconds + release)));
    Osc o;
    Svf f;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = T(i);
        const double vib = 1 + 0.005 * std::sin(2 * kPi * 5 * t) * std::fmin(t / 0.25, 1.0);
        b[i] = static_cast<float>(Ahr(t, 0.008, release + 0.03, seconds + release) * f.Run(o.Square(hz * vib, duty), 3200, 0.7).low);
    }
    return b;
}

void Put(Buffer& loop, const Grid& g, double step, const Buffer& sound, float gain) { MixInto(loop, sound, g.At(step), gain, true); }

// Chords as midi roots with their quality; one per bar.
struct Chord {
    int root;   // midi of the root, octave 3
    bool minor;
};
std::array<int, 3> Triad(const Chord& c) { return {c.root, c.root + (c.minor ? 3 : 4), c.root + 7}; }

Buffer Finish(Buffer b) {
    Normalize(b, 0.8f);
    return b;
}

// --- the island at night: calm, a plucked guitar round the fire ----------------------------
Buffer MusicMain() {
    const Grid g{3675, 8};  // 90 beats a minute
    Buffer loop(static_cast<std::size_t>(g.Length()));
    const Chord chords[8] = {{57, true}, {53, false}, {48, false}, {55, false}, {57, true}, {53, false}, {48, false}, {52, false}};
    // Arpeggio order within the bar (chord tone index, octave up?), in eighths.
    const int pattern[8][2] = {{0, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 1}, {0, 1}, {2, 0}};
    std::uint32_t seed = 1000;
    for (int bar = 0; bar < 8; ++bar) {
        const auto tones = Triad(chords[bar]);
        const double start = bar * 16.0;
        for (int k = 0; k < 3; ++k) Put(loop, g, start, Pad(MidiHz(tones[static_cast<std::size_t>(k)] + 12), g.Seconds(16)), 0.10f);
        for (int e = 0; e < 8; ++e) {
            const int note = tones[static_cast<std::size_t>(pattern[e][0])] + 12 * (1 + pattern[e][1]);
            Put(loop, g, start + 2 * e, Pluck(MidiHz(note), 1.6, 0.35, seed++), e == 0 ? 0.42f : 0.32f);
        }
        Put(loop, g, start, Bass(MidiHz(chords[bar].root - 12), g.Seconds(7), 500, 0), 0.45f);
        Put(loop, g, start + 8, Bass(MidiHz(chords[bar].root - 12 + 7), g.Seconds(7), 500, 0), 0.35f);
        // A quiet shaker keeps time on the off-beats.
        for (int beat = 0; beat < 4; ++beat) Put(loop, g, start + 4 * beat + 2, Hat(0.05, seed++), 0.06f);
    }
    return Finish(loop);
}

// --- the expedition: lively, a bouncing bass and a whistled tune ---------------------------
Buffer MusicPickaxeLevel() {
    const Grid g{2625, 8};  // 126 beats a minute
    Buffer loop(static_cast<std::size_t>(g.Length()));
    const Chord chords[8] = {{50, true}, {48, false}, {46, false}, {48, false}, {50, true}, {48, false}, {46, false}, {45, false}};
    const std::vector<std::vector<Note>> tune = {
        {{0, 74, 2}, {2, 77, 2}, {4, 79, 2}, {6, 81, 4}, {10, 79, 2}, {12, 77, 4}},
        {{0, 72, 2}, {2, 76, 2}, {4, 79, 4}, {8, 77, 2}, {10, 76, 2}, {12, 72, 4}},
        {{0, 74, 2}, {2, 77, 2}, {4, 82, 4}, {8, 81, 2}, {10, 79, 2}, {12, 77, 4}},
        {{0, 79, 4}, {4, 76, 4}, {8, 72, 4}, {12, 76, 4}},
    };
    const std::vector<Note> lastBar = {{0, 81, 4}, {4, 76, 2}, {6, 73, 2}, {8, 69, 6}};
    std::uint32_t seed = 2000;
    for (int bar = 0; bar < 8; ++bar) {
        const double start = bar * 16.0;
        const auto tones = Triad(chords[bar]);
        // Drums.
        for (double s : {0.0, 8.0, 10.0}) Put(loop, g, start + s, Kick(), 0.7f);
        for (double s : {4.0, 12.0}) Put(loop, g, start + s, Snare(seed++), 0.45f);
        for (int e = 0; e < 8; ++e) Put(loop, g, start + 2 * e, Hat(0.04, seed++), e % 2 ? 0.12f : 0.08f);
        // Bass: root and octave in eighths.
        for (int e = 0; e < 8; ++e)
            Put(loop, g, start + 2 * e, Bass(MidiHz(chords[bar].root - 12 + (e % 2 ? 12 : 0)), g.Seconds(1.6), 900, 1), 0.22f);
        // Off-beat chord plucks.
        for (int beat = 0; beat < 4; ++beat)
            for (int k = 0; k < 3; ++k)
                Put(loop, g, start + 4 * beat + 2, Pluck(MidiHz(tones[static_cast<std::size_t>(k)] + 12), 0.35, 0.6, seed++), 0.12f);
        // The tune.
        const auto& notes = bar == 7 ? lastBar : tune[static_cast<std::size_t>(bar % 4)];
        for (const auto& n : notes) Put(loop, g, start + n.step, Lead(MidiHz(n.midi), g.Seconds(n.steps) * 0.9, 0.25), 0.2f);
    }
    return Finish(loop);
}

// --- the boss fight: fast, four on the floor, a driving riff -------------------------------
Buffer MusicPickaxeFight() {
    const Grid g{2250, 8};  // 147 beats a minute
    Buffer loop(static_cast<std::size_t>(g.Length()));
    const Chord chords[8] = {{52, true}, {52, true}, {48, false}, {50, false}, {52, true}, {52, true}, {48, false}, {47, false}};
    std::uint32_t seed = 3000;
    for (int bar = 0; bar < 8; ++bar) {
        const double start = bar * 16.0;
        const auto tones = Triad(chords[bar]);
        for (int beat = 0; beat < 4; ++beat) Put(loop, g, start + 4 * beat, Kick(), 0.75f);
        for (double s : {4.0, 12.0}) Put(loop, g, start + s, Snare(seed++), 0.5f);
        if (bar % 2 == 1) Put(loop, g, start + 14, Snare(seed++), 0.3f);
        for (int s = 0; s < 16; ++s) Put(loop, g, start + s, Hat(0.03, seed++), s % 2 ? 0.07f : 0.11f);
        // Driving bass in eighths, a step up on the last one.
        for (int e = 0; e < 8; ++e) {
            const int note = chords[bar].root - 12 + (e == 7 ? 2 : 0);
            Put(loop, g, start + 2 * e, Bass(MidiHz(note), g.Seconds(1.7), 1100, 1), 0.25f);
        }
        // Brass stabs on the chord.
        for (double s : {0.0, 3.0, 6.0})
            for (int k = 0; k < 3; ++k)
                Put(loop, g, start + s, Brass(MidiHz(tones[static_cast<std::size_t>(k)] + 12), g.Seconds(1.5), 0.05), 0.09f);
        // The riff in the second half: a sixteenth-note arpeggio.
        if (bar >= 4) {
            for (int s = 0; s < 16; ++s) {
                const int note = tones[static_cast<std::size_t>(s % 3)] + 24 + (s >= 12 ? 12 : 0) - (s % 4 == 3 ? 12 : 0);
                Put(loop, g, start + s, Lead(MidiHz(note), g.Seconds(0.8), 0.5), 0.1f);
            }
        }
    }
    return Finish(loop);
}

}  // namespace

std::vector<Clip> MusicClips() {
    return {
        {"MusicMain.ogg", MusicMain, true},
        {"MusicPickaxeLevel.ogg", MusicPickaxeLevel, true},
        {"MusicPickaxeFight.ogg", MusicPickaxeFight, true},
    };
}

}  // namespace sounds
