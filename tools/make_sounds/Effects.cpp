#include "Effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace sounds {

namespace {

double T(std::size_t i) { return static_cast<double>(i) / kRate; }
Buffer Make(double seconds) { return Buffer(static_cast<std::size_t>(Samples(seconds))); }

// A noise burst through a band-pass sweeping from `fromHz` to `toHz` (a whoosh, a swipe).
Buffer Whoosh(double seconds, double fromHz, double toHz, double q, std::uint32_t seed) {
    Buffer b = Make(seconds);
    Noise n(seed);
    Svf f;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double x = T(i) / seconds;
        const double hz = fromHz * std::pow(toHz / fromHz, x);
        const double env = std::sin(kPi * x);
        b[i] = static_cast<float>(env * env * f.Run(n.White(), hz, q).band);
    }
    return b;
}

// A low thump: a sine falling in pitch.
Buffer Thump(double seconds, double fromHz, double toHz, double t60) {
    Buffer b = Make(seconds);
    Osc o;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = T(i);
        const double hz = toHz + (fromHz - toHz) * std::exp(-t * 30);
        b[i] = static_cast<float>(Ad(t, 0.001, t60) * o.Sine(hz));
    }
    return b;
}

// A noise burst through a filter of fixed colour, decaying.
Buffer Burst(double seconds, double hz, double q, double t60, int mode, std::uint32_t seed) {
    Buffer b = Make(seconds);
    Noise n(seed);
    Svf f;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const auto o = f.Run(n.White(), hz, q);
        const double v = mode == 0 ? o.low : mode == 1 ? o.band : o.high;
        b[i] = static_cast<float>(Ad(T(i), 0.0008, t60) * v);
    }
    return b;
}

// A metal strike: a few inharmonic partials, short.
Buffer Clink(double hz, double seconds, double t60) {
    static const double ratios[] = {1.0, 1.58, 2.33, 3.11, 4.2};
    Buffer b = Make(seconds);
    for (int p = 0; p < 5; ++p) {
        Osc o;
        const double f = hz * ratios[p];
        if (f > kRate * 0.45) continue;
        for (std::size_t i = 0; i < b.size(); ++i)
            b[i] += static_cast<float>(Ad(T(i), 0.0005, t60 / (1 + 0.5 * p)) * o.Sine(f) / (1 + p));
    }
    return b;
}

// A short pitched blip gliding from one pitch to another.
Buffer Blip(double seconds, double fromHz, double toHz, double t60, int wave = 0) {
    Buffer b = Make(seconds);
    Osc o;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double x = T(i) / seconds;
        const double hz = fromHz * std::pow(toHz / fromHz, x);
        const double s = wave == 0 ? o.Sine(hz) : wave == 1 ? o.Triangle(hz) : 0.5 * o.Square(hz);
        b[i] = static_cast<float>(Ad(T(i), 0.002, t60) * s);
    }
    return b;
}

// Peak level, soft edges, and a few milliseconds of rest before the attack so the codec's
// first block does not smear it into a click.
Buffer Finish(Buffer b, float peak = 0.85f, double fadeOut = 0.01) {
    Normalize(b, std::fmin(peak, 0.8f));
    FadeEdges(b, 0.002, fadeOut);
    b.insert(b.begin(), static_cast<std::size_t>(Samples(0.008)), 0.f);
    return b;
}

// Notes (midi, start in seconds, length) played by one voice maker, summed.
template <class Voice>
Buffer Notes(double seconds, std::initializer_list<std::array<double, 3>> notes, Voice voice) {
    Buffer b = Make(seconds);
    for (const auto& n : notes) MixInto(b, voice(MidiHz(n[0]), n[2]), Samples(n[1]));
    return b;
}

// --- the effects --------------------------------------------------------------------------

Buffer CampfireEvolution() {
    // The fire flares up: a rising roar and a climbing sparkle.
    Buffer b = Whoosh(1.3, 150, 2500, 0.9, 11);
    Buffer roar = Burst(1.3, 300, 0.7, 1.2, 0, 12);
    for (std::size_t i = 0; i < roar.size(); ++i) roar[i] *= static_cast<float>(std::sin(kPi * T(i) / 1.3));
    MixInto(b, roar, 0, 1.5f);
    MixInto(b, Notes(1.3, {{{72, 0.35, 0.5}}, {{76, 0.5, 0.5}}, {{79, 0.65, 0.5}}, {{84, 0.8, 0.5}}},
                     [](double hz, double) { return Bell(hz, 0.5, 0.45); }),
            0, 0.35f);
    return Finish(b, 0.85f, 0.1);
}

Buffer CampfireSound() {
    // Fire: a soft low roar with crackles and pops scattered through it.
    Buffer b = Make(2.0);
    Noise n(21), pick(22);
    Svf low;
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<float>(0.25 * low.Run(n.White(), 250, 0.6).low);
    for (int k = 0; k < 26; ++k) {
        const double at = 0.05 + 1.85 * pick.Uniform();
        const double hz = 1500 + 4000 * pick.Uniform();
        Buffer c = Burst(0.03, hz, 2.0, 0.008 + 0.02 * pick.Uniform(), 1, 100u + static_cast<std::uint32_t>(k));
        MixInto(b, c, Samples(at), 0.4f + 0.6f * pick.Uniform());
    }
    return Finish(b, 0.8f, 0.15);
}

Buffer ChoppingWood() {
    // An axe into wood: a dry knock with a woody body.
    Buffer b = Burst(0.3, 1400, 1.5, 0.06, 1, 31);
    MixInto(b, Thump(0.3, 320, 160, 0.12), 0, 0.9f);
    MixInto(b, Burst(0.3, 600, 3, 0.15, 1, 32), 0, 0.4f);
    return Finish(b);
}

Buffer ConstructionDone() {
    // Three hammer taps, then a bright chord.
    Buffer b = Make(1.4);
    for (int k = 0; k < 3; ++k) {
        MixInto(b, Clink(1800, 0.15, 0.08), Samples(0.12 * k), 0.6f);
        MixInto(b, Thump(0.12, 400, 200, 0.05), Samples(0.12 * k), 0.5f);
    }
    for (double note : {72.0, 76.0, 79.0, 84.0}) MixInto(b, Bell(MidiHz(note), 1.0, 0.9), Samples(0.42), 0.3f);
    return Finish(b, 0.85f, 0.1);
}

Buffer CraftUpgradeDone() {
    // A quick rising arpeggio of bells.
    Buffer b = Notes(0.9, {{{67, 0, 0.5}}, {{71, 0.08, 0.5}}, {{74, 0.16, 0.5}}, {{79, 0.24, 0.6}}},
                     [](double hz, double len) { return Bell(hz, len, 0.5); });
    return Finish(b, 0.85f, 0.05);
}

Buffer FishingRod() {
    // The cast: a line whipping through the air, then a plop in the water.
    Buffer b = Make(0.8);
    MixInto(b, Whoosh(0.3, 3000, 900, 1.5, 51), 0, 0.6f);
    MixInto(b, Blip(0.25, 900, 180, 0.12), Samples(0.38));
    MixInto(b, Burst(0.2, 2500, 1.0, 0.05, 2, 52), Samples(0.38), 0.25f);
    return Finish(b);
}

Buffer GatheringHerbs() {
    // Leaves rustling: a handful of soft high noise scratches.
    Buffer b = Make(0.55);
    Noise pick(61);
    for (int k = 0; k < 7; ++k) {
        Buffer r = Whoosh(0.08 + 0.05 * pick.Uniform(), 2500, 5000, 1.2, 200u + static_cast<std::uint32_t>(k));
        MixInto(b, r, Samples(0.06 * k + 0.02 * pick.Uniform()), 0.5f + 0.5f * pick.Uniform());
    }
    return Finish(b, 0.8f, 0.03);
}

Buffer IdleEnemyAttack() {
    // A beast's snarl and a heavy blow.
    Buffer b = Make(0.45);
    Osc o;
    Noise n(71);
    Svf f;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = T(i);
        const double hz = 95 * (1 + 0.08 * std::sin(2 * kPi * 28 * t));
        const double x = 0.7 * o.Saw(hz) + 0.3 * n.White();
        b[i] = static_cast<float>(Ahr(t, 0.02, 0.15, 0.42) * f.Run(x, 900, 1.2).low);
    }
    MixInto(b, Thump(0.25, 180, 60, 0.2), Samples(0.15), 1.2f);
    return Finish(b);
}

Buffer IdleSurvivalHelp() {
    // A call for help: two rising horn calls.
    Buffer b = Make(0.7);
    for (int k = 0; k < 2; ++k) {
        Buffer call = Make(0.22);
        Osc o;
        Svf f;
        for (std::size_t i = 0; i < call.size(); ++i) {
            const double x = T(i) / 0.22;
            const double hz = MidiHz(69) * std::pow(1.5, std::fmin(x * 2, 1.0));
            call[i] = static_cast<float>(Ahr(T(i), 0.02, 0.06, 0.22) * f.Run(o.Saw(hz), 2200, 0.9).low);
        }
        MixInto(b, call, Samples(0.3 * k));
    }
    return Finish(b);
}

Buffer IdleSurvivorAttack() {
    // A swing and a hit.
    Buffer b = Whoosh(0.35, 500, 2500, 1.3, 91);
    MixInto(b, Thump(0.2, 220, 90, 0.1), Samples(0.16), 1.2f);
    MixInto(b, Burst(0.1, 1800, 1.2, 0.03, 1, 92), Samples(0.16), 0.6f);
    return Finish(b);
}

Buffer MeatGathering() {
    // A wet, squelchy tear.
    Buffer b = Make(0.4);
    Noise n(101);
    Svf f;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = T(i);
        const double wob = 700 + 500 * std::sin(2 * kPi * 17 * t);
        b[i] = static_cast<float>(Ahr(t, 0.01, 0.2, 0.38) * f.Run(n.White(), wob, 4).band);
    }
    MixInto(b, Thump(0.2, 200, 90, 0.1), 0, 0.6f);
    return Finish(b);
}

Buffer MiningRock() {
    // A pick striking stone: a sharp click and a stony ring.
    Buffer b = Burst(0.35, 3000, 1.0, 0.03, 2, 111);
    MixInto(b, Clink(2100, 0.35, 0.12), 0, 0.8f);
    MixInto(b, Burst(0.35, 500, 1.5, 0.1, 1, 112), 0, 0.4f);
    return Finish(b);
}

Buffer MissionDone() {
    // Three bright ascending dings.
    Buffer b = Notes(1.0, {{{79, 0, 0.5}}, {{84, 0.14, 0.5}}, {{88, 0.28, 0.7}}},
                     [](double hz, double len) { return Bell(hz, len, 0.6); });
    return Finish(b, 0.85f, 0.05);
}

Buffer PickaxeFightLose() {
    // "Wah, wah, wah, waaah": four falling muted-horn notes, the last one sagging and wobbling.
    Buffer b = Make(2.0);
    const double notes[] = {62, 61, 60, 59};
    for (int k = 0; k < 4; ++k) {
        const double len = k == 3 ? 0.9 : 0.28;
        Buffer n = Make(len + 0.05);
        Osc o;
        Svf f;
        for (std::size_t i = 0; i < n.size(); ++i) {
            const double t = T(i);
            double hz = MidiHz(notes[k]);
            if (k == 3) hz *= std::pow(2.0, -t * 0.5 / 12) * (1 + 0.03 * std::sin(2 * kPi * 5 * t) * std::fmin(t / 0.2, 1.0));
            // The mute opens and closes on each note: the "wah".
            const double wah = 400 + 1400 * std::sin(kPi * std::fmin(t / len, 1.0));
            n[i] = static_cast<float>(Ahr(t, 0.02, 0.06, len + 0.05) * f.Run(o.Saw(hz), wah, 2.0).low);
        }
        MixInto(b, n, Samples(0.36 * k));
    }
    return Finish(b, 0.85f, 0.1);
}

Buffer PickaxeFightWin() {
    // A victory fanfare.
    Buffer b = Notes(1.8, {{{60, 0, 0.14}}, {{64, 0.15, 0.14}}, {{67, 0.3, 0.14}}, {{72, 0.45, 1.0}}, {{64, 0.45, 1.0}}, {{67, 0.45, 1.0}}},
                     [](double hz, double len) { return Brass(hz, len, 0.25); });
    return Finish(b, 0.85f, 0.1);
}

Buffer Shot(double seconds, double bodyHz, double tail, std::uint32_t seed) {
    Buffer b = Make(seconds);
    Noise n(seed);
    Svf f;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = T(i);
        const double hz = 400 + 6000 * std::exp(-t * 40);
        b[i] = static_cast<float>(Ad(t, 0.0005, tail) * f.Run(n.White(), hz, 0.7).low);
    }
    MixInto(b, Thump(seconds, bodyHz * 2, bodyHz, tail * 0.6), 0, 0.8f);
    return b;
}

Buffer PickaxePistolAttack() { return Finish(Shot(0.3, 120, 0.15, 151)); }

Buffer PickaxeRifleAttack() {
    Buffer b = Shot(0.55, 90, 0.25, 161);
    MixInto(b, Shot(0.3, 90, 0.2, 162), Samples(0.12), 0.25f);  // the crack comes back
    return Finish(b);
}

Buffer PickaxeShotgunAttack() {
    Buffer b = Shot(0.7, 60, 0.45, 171);
    MixInto(b, Burst(0.7, 800, 0.6, 0.4, 0, 172), 0, 0.8f);
    return Finish(b, 0.85f, 0.05);
}

Buffer PickaxeWrenchAttack() {
    // A wrench swung into metal: whoosh, then a clang.
    Buffer b = Whoosh(0.2, 600, 2000, 1.2, 181);
    Buffer clang = Clink(620, 0.35, 0.3);
    MixInto(clang, Burst(0.35, 2500, 1.0, 0.02, 2, 182), 0, 0.5f);
    Buffer all = Make(0.5);
    MixInto(all, b, 0, 0.6f);
    MixInto(all, clang, Samples(0.14));
    return Finish(all, 0.85f, 0.03);
}

Buffer OpenWindow() {
    Buffer b = Whoosh(0.22, 500, 3500, 3.5, 191);
    MixInto(b, Blip(0.06, 900, 1400, 0.04), Samples(0.15), 0.3f);
    return Finish(b, 0.75f);
}

Buffer CloseWindow() {
    Buffer b = Whoosh(0.22, 3500, 500, 3.5, 201);
    MixInto(b, Blip(0.06, 900, 600, 0.04), Samples(0.15), 0.3f);
    return Finish(b, 0.75f);
}

Buffer RefinerySound() {
    // Machinery: two clanks of gears and a puff of steam.
    Buffer b = Make(0.9);
    MixInto(b, Clink(900, 0.2, 0.12), 0, 0.7f);
    MixInto(b, Thump(0.15, 260, 120, 0.08), 0, 0.6f);
    MixInto(b, Clink(760, 0.2, 0.12), Samples(0.18), 0.7f);
    MixInto(b, Thump(0.15, 240, 110, 0.08), Samples(0.18), 0.6f);
    Buffer steam = Make(0.5);
    Noise n(211);
    Svf f;
    for (std::size_t i = 0; i < steam.size(); ++i) steam[i] = static_cast<float>(Ahr(T(i), 0.02, 0.3, 0.5) * f.Run(n.White(), 4500, 0.7).high);
    MixInto(b, steam, Samples(0.36), 0.22f);
    return Finish(b, 0.85f, 0.05);
}

Buffer ResourceStored() {
    // Dropped into the crate: a soft hollow knock.
    Buffer b = Thump(0.2, 420, 260, 0.07);
    MixInto(b, Burst(0.2, 900, 2.5, 0.04, 1, 221), 0, 0.4f);
    return Finish(b, 0.8f);
}

Buffer RewardGet() {
    // A coin: two quick bright tones.
    Buffer b = Make(0.5);
    Buffer first = Make(0.08);
    Osc o1;
    for (std::size_t i = 0; i < first.size(); ++i) first[i] = static_cast<float>(0.5 * o1.Square(MidiHz(83)));
    Buffer second = Make(0.4);
    Osc o2;
    for (std::size_t i = 0; i < second.size(); ++i)
        second[i] = static_cast<float>(0.5 * Decay(T(i), 0.38) * o2.Square(MidiHz(88)));
    Svf f;
    MixInto(b, first, 0);
    MixInto(b, second, Samples(0.08));
    for (auto& s : b) s = static_cast<float>(f.Run(s, 6000, 0.7).low);
    return Finish(b, 0.7f, 0.03);
}

Buffer SurvivorRankUpGet() {
    // Level up: a climbing run that ends on a held chord.
    Buffer b = Notes(1.1, {{{60, 0, 0.1}}, {{64, 0.07, 0.1}}, {{67, 0.14, 0.1}}, {{72, 0.21, 0.1}}, {{76, 0.28, 0.1}}, {{79, 0.35, 0.5}}},
                     [](double hz, double len) {
                         Buffer n = Make(len + 0.4);
                         Osc o;
                         for (std::size_t i = 0; i < n.size(); ++i)
                             n[i] = static_cast<float>(Ad(T(i), 0.003, len + 0.3) * (o.Triangle(hz) * 0.7 + 0.3 * std::sin(4 * kPi * o.Phase())));
                         return n;
                     });
    MixInto(b, Bell(MidiHz(91), 0.6, 0.5), Samples(0.35), 0.25f);
    return Finish(b, 0.85f, 0.05);
}

Buffer TutorialBubbleAppeared() {
    // A speech bubble pops up: a round, quick rising bloop.
    Buffer b = Make(0.18);
    Osc o;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = T(i);
        const double hz = 500 + 900 * std::fmin(t / 0.07, 1.0);
        b[i] = static_cast<float>(Ad(t, 0.006, 0.14) * o.Sine(hz));
    }
    return Finish(b);
}

Buffer UIDefaultTap() {
    // A click: a tick with a tiny tone.
    Buffer b = Burst(0.06, 4000, 1.0, 0.006, 1, 271);
    MixInto(b, Blip(0.06, 1900, 1700, 0.03), 0, 0.6f);
    return Finish(b, 0.7f, 0.01);
}

Buffer SpeedUp() {
    // A zip upwards.
    Buffer b = Make(0.42);
    Osc o, lfo;
    Svf f;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double x = T(i) / 0.42;
        const double hz = 300 * std::pow(5.0, x);
        const double trem = 0.65 + 0.35 * lfo.Sine(24);
        b[i] = static_cast<float>(Ahr(T(i), 0.01, 0.06, 0.42) * trem * f.Run(o.Square(hz), 4000, 0.7).low);
    }
    return Finish(b, 0.75f);
}

Buffer SurvivorSoulPop() {
    // A soul pops free: a pop and an airy sparkle.
    Buffer b = Make(0.45);
    MixInto(b, Blip(0.08, 1200, 300, 0.05), 0);
    MixInto(b, Burst(0.05, 2000, 1.0, 0.015, 1, 291), 0, 0.5f);
    MixInto(b, Bell(MidiHz(93), 0.4, 0.3), Samples(0.04), 0.25f);
    MixInto(b, Bell(MidiHz(98), 0.35, 0.25), Samples(0.1), 0.2f);
    return Finish(b);
}

Buffer LootBoxCard() {
    // A card flips over: a quick swipe and a flick.
    Buffer b = Whoosh(0.12, 1500, 6000, 1.0, 301);
    MixInto(b, Burst(0.04, 3000, 1.0, 0.01, 1, 302), Samples(0.09), 0.7f);
    Buffer all = Make(0.16);
    MixInto(all, b, 0);
    return Finish(all, 0.75f);
}

Buffer LootBoxOpen() {
    // The lid bursts open and treasure sparkles.
    Buffer b = Make(1.1);
    MixInto(b, Thump(0.25, 200, 80, 0.15), 0, 0.8f);
    MixInto(b, Burst(0.3, 1200, 0.8, 0.12, 1, 311), 0, 0.6f);
    MixInto(b, Whoosh(0.4, 800, 5000, 1.0, 312), Samples(0.05), 0.5f);
    Noise pick(313);
    for (int k = 0; k < 8; ++k)
        MixInto(b, Bell(MidiHz(84 + 3 * (k % 5)), 0.4, 0.3), Samples(0.15 + 0.08 * k + 0.02 * pick.Uniform()), 0.18f);
    return Finish(b, 0.85f, 0.1);
}

Buffer PickaxeMining() {
    // Ore cracked loose: a bright clink and a glint.
    Buffer b = Burst(0.32, 3500, 1.0, 0.025, 2, 321);
    MixInto(b, Clink(2600, 0.32, 0.1), 0, 0.8f);
    MixInto(b, Bell(MidiHz(96), 0.25, 0.2), Samples(0.05), 0.2f);
    return Finish(b);
}

Buffer CampfireNewLevel() {
    // A fanfare for a new campfire level.
    Buffer b = Notes(2.0, {{{55, 0, 0.12}}, {{60, 0.13, 0.12}}, {{64, 0.26, 0.12}}, {{67, 0.39, 0.3}}, {{64, 0.72, 0.12}},
                           {{67, 0.85, 0.9}}, {{72, 0.85, 0.9}}, {{76, 0.85, 0.9}}},
                     [](double hz, double len) { return Brass(hz, len, 0.3); });
    MixInto(b, Burst(0.6, 6000, 0.7, 0.5, 2, 331), Samples(0.85), 0.15f);  // a cymbal on the chord
    return Finish(b, 0.85f, 0.15);
}

Buffer SlimeDestroy() {
    // A slime bursts: a wet splat and a falling bloop.
    Buffer b = Make(0.42);
    Noise n(341);
    Svf f;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = T(i);
        b[i] = static_cast<float>(Ad(t, 0.002, 0.15) * f.Run(n.White(), 1200 * std::exp(-t * 8) + 200, 3).band);
    }
    Buffer bloop = Make(0.3);
    Osc o;
    for (std::size_t i = 0; i < bloop.size(); ++i) {
        const double t = T(i);
        bloop[i] = static_cast<float>(Ad(t, 0.005, 0.25) * o.Sine(500 * std::exp(-t * 6) * (1 + 0.1 * std::sin(2 * kPi * 30 * t))));
    }
    MixInto(b, bloop, Samples(0.02), 0.8f);
    return Finish(b);
}

Buffer SlimeCampfireReduce() {
    // Slime on the fire: a sizzle and a sinking hum.
    Buffer b = Make(0.65);
    Noise n(351);
    Svf f;
    Osc o;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = T(i);
        const double crackle = n.Uniform() > 0.97 ? 2.0 : 1.0;
        b[i] = static_cast<float>(Ahr(t, 0.01, 0.35, 0.63) * crackle * f.Run(n.White(), 5000, 0.7).high * 0.6 +
                                  Ad(t, 0.02, 0.5) * 0.5 * o.Sine(220 * std::exp(-t * 1.5)));
    }
    return Finish(b, 0.8f, 0.05);
}

Buffer SpinReward() {
    // The wheel clicks round, slows, and lands on a prize.
    Buffer b = Make(1.3);
    double at = 0;
    double gap = 0.04;
    for (int k = 0; k < 14 && at < 0.85; ++k) {
        MixInto(b, Burst(0.02, 3500, 2.0, 0.008, 1, 400u + static_cast<std::uint32_t>(k)), Samples(at), 0.7f);
        at += gap;
        gap *= 1.16;
    }
    for (double note : {79.0, 83.0, 86.0}) MixInto(b, Bell(MidiHz(note), 0.45, 0.4), Samples(0.85), 0.35f);
    return Finish(b, 0.85f, 0.05);
}

Buffer PickaxeBazookaAttack() {
    // A rocket leaves the tube: a thump and a rushing hiss.
    Buffer b = Make(0.65);
    MixInto(b, Thump(0.3, 140, 50, 0.2), 0, 1.0f);
    MixInto(b, Whoosh(0.6, 400, 3000, 0.8, 361), Samples(0.03), 0.8f);
    return Finish(b, 0.85f, 0.05);
}

Buffer PickaxeBazookaHit() {
    // An explosion: a deep boom with a rumbling tail.
    Buffer b = Make(1.1);
    Noise n(371);
    Svf f;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = T(i);
        const double hz = 150 + 3000 * std::exp(-t * 12);
        b[i] = static_cast<float>(Ad(t, 0.002, 0.9) * f.Run(n.White(), hz, 0.6).low);
    }
    MixInto(b, Thump(0.6, 110, 38, 0.5), 0, 1.0f);
    return Finish(b, 0.85f, 0.1);
}

}  // namespace

std::vector<Clip> EffectClips() {
    return {
        {"CampfireEvolution.ogg", CampfireEvolution},
        {"CampfireSound.ogg", CampfireSound},
        {"ChoppingWood.ogg", ChoppingWood},
        {"ConstructionDone.ogg", ConstructionDone},
        {"CraftUpgradeDone.ogg", CraftUpgradeDone},
        {"FishingRod.ogg", FishingRod},
        {"GatheringHerbs.ogg", GatheringHerbs},
        {"IdleEnemyAttack.ogg", IdleEnemyAttack},
        {"IdleSurvivalHelp.ogg", IdleSurvivalHelp},
        {"IdleSurvivorAttack.ogg", IdleSurvivorAttack},
        {"MeatGathering.ogg", MeatGathering},
        {"MiningRock.ogg", MiningRock},
        {"MissionDone.ogg", MissionDone},
        {"PickaxeFightLose.ogg", PickaxeFightLose},
        {"PickaxeFightWin.ogg", PickaxeFightWin},
        {"PickaxePistolAttack.ogg", PickaxePistolAttack},
        {"PickaxeRifleAttack.ogg", PickaxeRifleAttack},
        {"PickaxeShotgunAttack.ogg", PickaxeShotgunAttack},
        {"PickaxeWrenchAttack.ogg", PickaxeWrenchAttack},
        {"OpenWindow.ogg", OpenWindow},
        {"CloseWindow.ogg", CloseWindow},
        {"RefinerySound.ogg", RefinerySound},
        {"ResourceStored.ogg", ResourceStored},
        {"RewardGet.ogg", RewardGet},
        {"SurvivorRankUpGet.ogg", SurvivorRankUpGet},
        {"TutorialBubbleAppeared.ogg", TutorialBubbleAppeared},
        {"UIDefaultTap.ogg", UIDefaultTap},
        {"SpeedUp.ogg", SpeedUp},
        {"SurvivorSoulPop.ogg", SurvivorSoulPop},
        {"LootBoxCard.ogg", LootBoxCard},
        {"LootBoxOpen.ogg", LootBoxOpen},
        {"PickaxeMining.ogg", PickaxeMining},
        {"CampfireNewLevel.ogg", CampfireNewLevel},
        {"SlimeDestroy.ogg", SlimeDestroy},
        {"SlimeCampfireReduce.ogg", SlimeCampfireReduce},
        {"SpinReward.ogg", SpinReward},
        {"PickaxeBazookaAttack.ogg", PickaxeBazookaAttack},
        {"PickaxeBazookaHit.ogg", PickaxeBazookaHit},
    };
}

std::vector<Clip> AllClips() {
    auto clips = EffectClips();
    for (auto& m : MusicClips()) clips.push_back(std::move(m));
    return clips;
}

}  // namespace sounds
