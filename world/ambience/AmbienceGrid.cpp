/*
 * Computes where and when the night ambience acts, without keeping any state. The two grid
 * functions turn a camera view into cells along its flat forward and right directions, then drop
 * the points too near the campfire; a view that fails the checks yields no points. The remaining
 * functions give particle counts, grid rows and random waits, drawing from the caller's random
 * source.
 */
#include "world/ambience/AmbienceGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/random/Random.h"
#include "ui/tweens/Ease.h"

namespace campfire {
namespace {

// Distance on the ground plane: height is ignored, so emitters 10 units up are measured like
// points on the ground.
float Flat(const glm::vec3& a, const glm::vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

bool Usable(const AmbienceView& v) {
    return std::isfinite(v.orthographicSize) && v.orthographicSize > 0.f && std::isfinite(v.aspect) && v.aspect > 1e-3f &&
           std::isfinite(v.position.x) && std::isfinite(v.position.z);
}

// A grid over a view never needs more cells than this per side; a runaway size is a bad view.
constexpr float kMaxCells = 512.f;

// Cuts instead of rounding, so 0.237 becomes 0.23.
float CutToHundredths(float s) { return std::trunc(s * 100.f) / 100.f; }

}  // namespace

int AmbienceGrid::RainCountPerEmitter(float normalizedZoom, int baseCount) {
    // A zoom that is not finite counts as fully out, which gives the minimum of one drop. With a
    // base of 10, zoom 0 gives 10 and zoom 0.5 gives floor(0.25 * 10) = 2.
    const float zoom = std::isfinite(normalizedZoom) ? std::clamp(normalizedZoom, 0.f, 1.f) : 1.f;
    const float eased = Ease::Do(1.f - zoom, EaseType::easeIn_x2);
    return std::max(static_cast<int>(std::floor(eased * static_cast<float>(std::max(baseCount, 0)))), 1);
}

std::vector<AmbienceGrid::RainEmitter> AmbienceGrid::RainWave(const AmbienceView& view, glm::vec2 shape, int baseCount,
                                                              const AmbienceCampfire& fire) {
    std::vector<RainEmitter> out;
    // The negated comparisons also reject NaN, which a plain "<=" test would let through.
    if (!Usable(view) || !(shape.x > 1e-3f) || !(shape.y > 1e-3f)) return out;
    const float clearRadius = std::min(shape.x, shape.y) / 2.f + fire.range;
    const float o2 = 2.f * view.orthographicSize;
    // Sizes that are not even grow by one here, 9 to 10, so the rain covers the edges;
    // ScreenPositions shrinks them instead, 9 to 8.
    const float w = std::fmod(o2, 2.f) == 0.f ? o2 : o2 + 1.f;
    float h = o2 / view.aspect;
    if (std::fmod(h, 2.f) != 0.f) h += 1.f;
    const int count = RainCountPerEmitter(view.normalizedZoom, baseCount);
    const glm::vec3 f = view.flatForward;
    const glm::vec3 r = view.Right();
    const glm::vec3 p{view.position.x - shape.x / 2.f, view.position.y + 10.f, view.position.z - shape.y / 2.f};
    const float columnsF = std::ceil((w + 2.f) / shape.x);
    const float rowsF = std::ceil((h + 2.f) / shape.y);
    // Checked while still floats, because converting a float too large for int is undefined.
    if (columnsF <= 0.f || columnsF > kMaxCells || rowsF > kMaxCells) return out;
    const int columns = static_cast<int>(columnsF);
    const int half = columns / 2;
    const int rows = std::max(static_cast<int>(rowsF), 0);
    // Centres the rows on the view: 6 rows run from -3 to 2.
    const int firstRow = -(rows / 2);
    for (int i = 0; i < columns; ++i) {
        for (int k = firstRow; k < firstRow + rows; ++k) {
            const glm::vec3 point = p + r * (shape.x * static_cast<float>(i - half)) + f * (shape.y * static_cast<float>(k));
            if (Flat(point, fire.center) >= clearRadius) out.push_back({point, count});
        }
    }
    return out;
}

void AmbienceGrid::ScreenPositions(std::vector<glm::vec3>& cache, const AmbienceView& view, int xSize, int zSize, float offset,
                                   const AmbienceCampfire& fire) {
    // Cleared before the checks, so a bad view leaves an empty list and not the last view's
    // points.
    cache.clear();
    if (!Usable(view) || xSize <= 0 || zSize <= 0) return;
    const float o2 = 2.f * view.orthographicSize;
    const float w = std::fmod(o2, 2.f) == 0.f ? o2 : o2 - 1.f;
    float h = o2 / view.aspect;
    if (std::fmod(h, 2.f) != 0.f) h -= 1.f;
    const float e = w / static_cast<float>(xSize);
    const float f = h / static_cast<float>(zSize);
    if (!(e > 1e-4f) || !(f > 1e-4f)) return;
    const glm::vec3 fwd = view.flatForward;
    const glm::vec3 right = view.Right();
    const glm::vec3 s = view.position + fwd * (f / 2.f) - right * (e / 2.f);
    // W / e is the column count up to rounding; the slack keeps 6.0000005 from becoming 7.
    const float cxF = std::ceil(w / e - 1e-3f) - 1.f;
    const float rzF = std::ceil(h / f - 1e-3f) - 1.f;
    if (cxF > kMaxCells || rzF > kMaxCells) return;
    // The loops skip the outer cells. Size 5, aspect 0.5 and a 5 x 10 grid give cells of 2 x 2, cx
    // 4 and rz 9, hence 3 columns and 8 rows. The minimum of 3 keeps at least two of each.
    const int cx = std::max(static_cast<int>(cxF), 3);
    const int half = cx / 2;
    const int rz = std::max(static_cast<int>(rzF), 3);
    const int firstRow = 1 - rz / 2;
    const float keepAway = fire.range + offset;
    for (int i = 1; i <= cx - 1; ++i) {
        const float column = e * static_cast<float>(i - half);
        for (int t = firstRow; t < firstRow + rz - 1; ++t) {
            const glm::vec3 point = s + right * column + fwd * (f * static_cast<float>(t));
            if (Flat(point, fire.center) >= keepAway) cache.push_back(point);
        }
    }
}

int AmbienceGrid::GridRows(int columns, float aspect) {
    // Guards the division; 6 columns at aspect 0.5625 give floor(10.67) = 10 rows.
    if (!std::isfinite(aspect) || aspect <= 1e-3f) return 1;
    return std::clamp(static_cast<int>(std::floor(static_cast<float>(columns) / aspect)), 1, static_cast<int>(kMaxCells));
}

float AmbienceGrid::LightningInterval(engine::Random& random, float delay) {
    // A delay of 10 draws from 7.5 to 12.5 and returns 7 to 12.
    return std::floor(random.Range(0.75f * delay, 1.25f * delay));
}

float AmbienceGrid::EyesGap(engine::Random& random) { return CutToHundredths(random.Range(0.1f, 0.5f)); }

float AmbienceGrid::EyesPause(engine::Random& random, float delay) { return CutToHundredths(random.Range(0.75f * delay, 1.25f * delay)); }

// The integer Range excludes its upper bound, so 4 here means at most 3.
int AmbienceGrid::EyesGroupSize(engine::Random& random) { return random.Range(1, 4); }

}  // namespace campfire
