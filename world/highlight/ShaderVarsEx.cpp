/*
 * Computes animated shader globals and publishes the groups whose flags are on. The constructor
 * resolves the global names to ids once, and ReadFields fills the flags from component data.
 * Update collects the two clock times, the camera direction and the random generator and passes
 * them to Apply, which does the arithmetic and sets the vectors. The noise groups rest on
 * PerlinNoise and the small helpers above it. The random group consumes values from a shared
 * generator, so how many it takes matters even when nothing is drawn.
 */
#include "world/highlight/ShaderVarsEx.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/random/Random.h"
#include "engine/render/Camera3D.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/time/FrameClock.h"

namespace campfire {
namespace {

// The whole part is removed in double, before narrowing, so large times keep their fraction.
// Negative input wraps upwards: -0.25 gives 0.75. A value just below a whole number can still
// round to exactly 1 as a float.
float Fraction(double v) { return static_cast<float>(v - std::floor(v)); }

// The classic permutation of improved gradient noise.
constexpr std::array<int, 256> kPermutation = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142, 8,   99,  37,  240,
    21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,
    237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111,
    229, 122, 60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,
    209, 76,  132, 187, 208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217,
    226, 250, 124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189, 28,  42,
    223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253, 19,  98,
    108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,  242, 193, 238, 210, 144, 12,  191, 179, 162, 241,
    81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,  181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,
    150, 254, 138, 236, 205, 93,  222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// Both lookups are masked to 0..255, so no index leaves the table and the pattern repeats every
// 256 cells. That lets PerlinNoise ask for cell xi + 1 at the edge: 256 reads the same entry as 0.
int Hash(int x, int y) { return kPermutation[static_cast<std::size_t>((kPermutation[static_cast<std::size_t>(x & 255)] + y) & 255)]; }

// The low three bits pick one of eight directions, four diagonal and four along an axis; the
// result is the dot product of that direction with the offset (x, y). Hash 10 gives 10 & 7 = 2, so
// x - y.
float Gradient(int hash, float x, float y) {
    switch (hash & 7) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        case 3: return -x - y;
        case 4: return x;
        case 5: return -x;
        case 6: return y;
        default: return -y;
    }
}

// Eases 0..1 with zero slope at both ends, so neighbouring noise cells join without a visible
// crease. 0, 0.5 and 1 map to themselves.
float Fade(float t) { return t * t * t * (t * (t * 6.f - 15.f) + 10.f); }

}  // namespace

// Each entry pairs a flag, held as a pointer to member, with its text, so one table serves every
// instance. The names repeat those in the constructor and must be changed together with them.
const std::array<ShaderVarsEx::Described, 12>& ShaderVarsEx::Descriptions() {
    using A = GlobalVarDescriptionAttribute;
    static const std::array<Described, 12> kDescriptions = {{
        {&ShaderVarsEx::addCameraDirection, A("_cameraDirection | _cameraDirection_inv", "Camera direction")},
        {&ShaderVarsEx::addTimeClamped, A("_timeClamped", "_Time analog (0 -> 1). xyzw = 0.5x 1x 2x 8x (speed)")},
        {&ShaderVarsEx::addTimeRegular, A("_timeRegular", "_Time analog. xyzw = 0.5x 1x 2x 8x (speed)")},
        {&ShaderVarsEx::addFastSinTime, A("_fastSinTime", "_SinTime analog (-1 : 1). xyzw = 2x 4x 8x 16x (speed)")},
        {&ShaderVarsEx::addFastSinTimePlus, A("_fastSinTimePlus", "_SinTime analog ( 0 : 1). xyzw = 2x 4x 8x 16x (speed)")},
        {&ShaderVarsEx::addFastSinTimeMinus, A("_fastSinTimeMinus", "_SinTime analog (-1 : 0). xyzw = 2x 4x 8x 16x (speed)")},
        {&ShaderVarsEx::addFastCosTime, A("_fastCosTime", "_CosTime analog (-1 : 1). xyzw = 2x 4x 8x 16x (speed)")},
        {&ShaderVarsEx::addFastCosTimePlus, A("_fastCosTimePlus", "_CosTime analog ( 0 : 1). xyzw = 2x 4x 8x 16x (speed)")},
        {&ShaderVarsEx::addFastCosTimeMinus, A("_fastCosTimeMinus", "_CosTime analog (-1 : 0). xyzw = 2x 4x 8x 16x (speed)")},
        {&ShaderVarsEx::addNoizeVertical, A("_noizeVectical", "Perlin Noize Y Coord (0 : 1). xyzw = 0.5x 1x 2x 4x (speed)")},
        {&ShaderVarsEx::addNoizeHorizontal, A("_noizeHorizontal", "Perlin Noize X Coord (0 : 1). xyzw = 0.5x 1x 2x 4x (speed)")},
        {&ShaderVarsEx::addRandomVars, A("_randomVars", "Random values (0 : 1). xyzw")},
    }};
    return kDescriptions;
}

ShaderVarsEx::ShaderVarsEx() {
    using engine::render::ShaderGlobals;
    // The ids are filled by position, so this order has to follow the members of Ids; a swap would
    // compile and send values to the wrong global.
    _ids = Ids{ShaderGlobals::PropertyToID("_cameraDirection"), ShaderGlobals::PropertyToID("_cameraDirection_inv"),
               ShaderGlobals::PropertyToID("_timeClamped"),     ShaderGlobals::PropertyToID("_timeRegular"),
               ShaderGlobals::PropertyToID("_fastSinTime"),     ShaderGlobals::PropertyToID("_fastSinTimePlus"),
               ShaderGlobals::PropertyToID("_fastSinTimeMinus"), ShaderGlobals::PropertyToID("_fastCosTime"),
               ShaderGlobals::PropertyToID("_fastCosTimePlus"), ShaderGlobals::PropertyToID("_fastCosTimeMinus"),
               ShaderGlobals::PropertyToID("_noizeVectical"),   ShaderGlobals::PropertyToID("_noizeHorizontal"),
               ShaderGlobals::PropertyToID("_randomVars")};
}

// The strings are keys into the stored component data, so changing one cuts its flag off from
// existing data.
void ShaderVarsEx::ReadFields(ShaderVarsEx& s, const engine::ComponentFields& f) {
    f.Read("addCameraDirection", s.addCameraDirection);
    f.Read("addTimeClamped", s.addTimeClamped);
    f.Read("addTimeRegular", s.addTimeRegular);
    f.Read("addFastSinTime", s.addFastSinTime);
    f.Read("addFastSinTimePlus", s.addFastSinTimePlus);
    f.Read("addFastSinTimeMinus", s.addFastSinTimeMinus);
    f.Read("addFastCosTime", s.addFastCosTime);
    f.Read("addFastCosTimePlus", s.addFastCosTimePlus);
    f.Read("addFastCosTimeMinus", s.addFastCosTimeMinus);
    f.Read("addNoizeVertical", s.addNoizeVertical);
    f.Read("addNoizeHorizontal", s.addNoizeHorizontal);
    f.Read("addRandomVars", s.addRandomVars);
}

// Finds the cell holding the point, takes the gradient value at its four corners, and blends them
// along x and then y. At whole coordinates the offsets vanish, so the result there is exactly 0.5.
float ShaderVarsEx::PerlinNoise(float x, float y) {
    // Infinity or NaN could not be converted to a cell index; the middle of the output range
    // stands in.
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    // Kept within one period of the table, so huge times stay precise enough.
    x = std::fmod(x, 256.f);
    y = std::fmod(y, 256.f);
    // fmod keeps the sign, so -1 becomes 255 here. A tiny negative value may round to 256 itself,
    // which Hash wraps to cell 0.
    if (x < 0.f) x += 256.f;
    if (y < 0.f) y += 256.f;
    const int xi = static_cast<int>(std::floor(x));
    const int yi = static_cast<int>(std::floor(y));
    const float xf = x - static_cast<float>(xi);
    const float yf = y - static_cast<float>(yi);
    const float u = Fade(xf);
    const float v = Fade(yf);
    // Each corner gets the offset measured from itself, hence the xf - 1 and yf - 1 for the far
    // ones.
    const float a = std::lerp(Gradient(Hash(xi, yi), xf, yf), Gradient(Hash(xi + 1, yi), xf - 1.f, yf), u);
    const float b = std::lerp(Gradient(Hash(xi, yi + 1), xf, yf - 1.f), Gradient(Hash(xi + 1, yi + 1), xf - 1.f, yf - 1.f), u);
    // Shifts the signed noise to 0..1, with 0 landing on 0.5; the clamp holds the stated range at
    // the extremes.
    return std::clamp((std::lerp(a, b, v) + 1.f) * 0.5f, 0.f, 1.f);
}

// u drives the two time groups, t the waves and the noise. Groups with their flag off are not
// written, so their globals keep whatever value they had.
void ShaderVarsEx::Apply(engine::render::ShaderGlobals& g, double u, double t, const glm::vec3& forward, engine::Random& random) const {
    if (addCameraDirection) {
        g.SetVector(_ids.cameraDirection, {forward, 0.f});
        g.SetVector(_ids.cameraDirectionInv, {-forward, 0.f});
    }
    // At u = 3.3 this gives 0.65, 0.3, 0.6 and 0.4.
    if (addTimeClamped) g.SetVector(_ids.timeClamped, {Fraction(u / 2.0), Fraction(u), Fraction(2.0 * u), Fraction(8.0 * u)});
    if (addTimeRegular)
        g.SetVector(_ids.timeRegular, {static_cast<float>(u / 2.0), static_cast<float>(u), static_cast<float>(2.0 * u), static_cast<float>(8.0 * u)});
    // Phases are multiplied in double and only the results are narrowed, which keeps the fast
    // waves smooth after a long run.
    const auto four = [t](double (*f)(double)) {
        return glm::vec4(static_cast<float>(f(2.0 * t)), static_cast<float>(f(4.0 * t)), static_cast<float>(f(8.0 * t)),
                         static_cast<float>(f(16.0 * t)));
    };
    // The four sines are computed once and shared by the three variants.
    if (addFastSinTime || addFastSinTimePlus || addFastSinTimeMinus) {
        const glm::vec4 s = four(static_cast<double (*)(double)>(std::sin));
        if (addFastSinTime) g.SetVector(_ids.fastSinTime, s);
        // Moves -1..1 to 0..1, and the next line moves it to -1..0: a sine of 0.5 gives 0.75 and
        // -0.25.
        if (addFastSinTimePlus) g.SetVector(_ids.fastSinTimePlus, (s + 1.f) * 0.5f);
        if (addFastSinTimeMinus) g.SetVector(_ids.fastSinTimeMinus, (s - 1.f) * 0.5f);
    }
    if (addFastCosTime || addFastCosTimePlus || addFastCosTimeMinus) {
        const glm::vec4 c = four(static_cast<double (*)(double)>(std::cos));
        if (addFastCosTime) g.SetVector(_ids.fastCosTime, c);
        if (addFastCosTimePlus) g.SetVector(_ids.fastCosTimePlus, (c + 1.f) * 0.5f);
        if (addFastCosTimeMinus) g.SetVector(_ids.fastCosTimeMinus, (c - 1.f) * 0.5f);
    }
    const float tf = static_cast<float>(t);
    // Walks along y at x = 0, while the horizontal group walks along x at y = 0. At t = 3 the last
    // three components fall on whole coordinates and read 0.5.
    if (addNoizeVertical)
        g.SetVector(_ids.noizeVertical, {PerlinNoise(0.f, tf / 2.f), PerlinNoise(0.f, tf), PerlinNoise(0.f, 2.f * tf), PerlinNoise(0.f, 4.f * tf)});
    if (addNoizeHorizontal)
        g.SetVector(_ids.noizeHorizontal, {PerlinNoise(tf / 2.f, 0.f), PerlinNoise(tf, 0.f), PerlinNoise(2.f * tf, 0.f), PerlinNoise(4.f * tf, 0.f)});
    if (addRandomVars) {
        // Four draws in the order x, y, z, w; Update must take the same number when it skips
        // Apply.
        const float x = random.Range(0.f, 1.f);
        const float y = random.Range(0.f, 1.f);
        const float z = random.Range(0.f, 1.f);
        const float w = random.Range(0.f, 1.f);
        g.SetVector(_ids.randomVars, {x, y, z, w});
    }
}

void ShaderVarsEx::Update() {
    engine::Runtime& rt = GetRuntime();
    // The globals feed only the shaders: where nothing draws, nobody reads them. The random group
    // still takes its four values, since they come from the game's own generator.
    if (rt.NothingDraws()) {
        // Keeps the generator in step, so a run that draws nothing sees the same later random
        // values as one that does.
        if (addRandomVars)
            for (int i = 0; i < 4; ++i) static_cast<void>(rt.GetRandom().Range(0.f, 1.f));
        return;
    }
    auto& world = engine::render::RenderWorld::Of(rt);
    const engine::render::Camera3D* camera = world.MainCamera();
    // Without a main camera the direction falls back to +Z.
    const glm::vec3 forward = camera ? camera->Forward() : glm::vec3(0.f, 0.f, 1.f);
    // Unscaled time goes first and game time second; both are doubles, so the compiler would not
    // notice a swap.
    Apply(world.Globals(), rt.Time().UnscaledTime(), rt.Time().Time(), forward, rt.GetRandom());
}

}  // namespace campfire
