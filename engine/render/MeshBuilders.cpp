/*
 * Generates low-poly solids and flat surfaces from a few sizes, and builds one by its template
 * name. Build reads the parameters with their defaults, picks the shape's function and moves the
 * result into shared ownership. Each shape forces its inputs into usable ranges, then adds
 * triangles through Face, which fixes the winding, or Lathe, which relies on the order of its
 * profile. Finish comes last, since Paint takes the gradient from the bounds computed just before
 * it. Randomness comes only from hashing a seed with an index, so equal parameters give equal
 * meshes.
 */
#include "engine/render/MeshBuilders.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <utility>

namespace engine::render {
namespace {

constexpr float kPi = 3.14159265358979f;

// Xor-shifts and odd multiplications are each reversible, so different inputs give different
// outputs; unsigned overflow simply wraps.
std::uint32_t Hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}
// -1..1, the same for the same seed and index.
float Noise(std::uint32_t seed, std::uint32_t index) {
    // The low 24 bits, 0 to 16777215, fit a float exactly; the division maps them to 0..2 and the
    // subtraction to -1..1.
    return static_cast<float>(Hash(seed * 0x9E3779B9u + index + 0x632BE5ABu) & 0xFFFFFFu) / 8388607.5f - 1.f;
}

// NaN, infinity, negatives and anything up to 0.0001 give the fallback, so a tiny size becomes the
// default and not a tiny shape.
float Positive(float v, float fallback) { return std::isfinite(v) && v > 1e-4f ? v : fallback; }
float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }
int Count(int v, int lo, int hi) { return std::clamp(v, lo, hi); }

Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Color Scaled(Color c, float k) {
    return {std::clamp(c.r * k, 0.f, 1.f), std::clamp(c.g * k, 0.f, 1.f), std::clamp(c.b * k, 0.f, 1.f), c.a};
}

// Colours the three vertices, so the change stays on this face only where its corners are not
// shared.
void SetFaceColor(Mesh& mesh, std::size_t triangle, std::uint32_t color) {
    auto& v = mesh.Vertices();
    const auto& idx = mesh.Indices();
    for (int k = 0; k < 3; ++k) v[idx[triangle * 3 + k]].color = color;
}

// A convex face, turned so that it faces away from `inside`. Degenerate faces are dropped.
void Face(Mesh& mesh, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& inside) {
    const glm::vec3 n = glm::cross(b - a, c - a);
    if (glm::dot(n, n) < 1e-14f) return;
    // A negative dot product means the normal points back towards `inside`; swapping two corners
    // reverses it. `inside` must therefore lie behind the face's plane.
    if (glm::dot(n, (a + b + c) / 3.f - inside) < 0.f) {
        mesh.AddTriangle(a, c, b, 0xFFFFFFFFu);
    } else {
        mesh.AddTriangle(a, b, c, 0xFFFFFFFFu);
    }
}

// Turns a profile of (radius, y) points, bottom centre first, round the y axis. Each step
// between two profile points becomes a band of quads (a fan where a radius is 0).
void Lathe(Mesh& mesh, const std::vector<glm::vec2>& profile, int sides) {
    // The winding is not tested here as it is in Face: it comes out outward because the profile
    // runs from bottom to top.
    for (std::size_t p = 0; p + 1 < profile.size(); ++p) {
        const glm::vec2 lo = profile[p], hi = profile[p + 1];
        for (int s = 0; s < sides; ++s) {
            const float a0 = 2.f * kPi * static_cast<float>(s) / static_cast<float>(sides);
            const float a1 = 2.f * kPi * static_cast<float>(s + 1) / static_cast<float>(sides);
            const glm::vec3 A{lo.x * std::cos(a0), lo.y, lo.x * std::sin(a0)};
            const glm::vec3 B{lo.x * std::cos(a1), lo.y, lo.x * std::sin(a1)};
            const glm::vec3 C{hi.x * std::cos(a1), hi.y, hi.x * std::sin(a1)};
            const glm::vec3 D{hi.x * std::cos(a0), hi.y, hi.x * std::sin(a0)};
            auto tri = [&](const glm::vec3& x, const glm::vec3& y, const glm::vec3& z) {
                const glm::vec3 n = glm::cross(y - x, z - x);
                // Where a radius is 0 two corners of the quad coincide, so one triangle has no
                // area and is dropped; the other forms the fan.
                if (glm::dot(n, n) > 1e-14f) mesh.AddTriangle(x, y, z, 0xFFFFFFFFu);
            };
            tri(A, D, C);
            tri(A, C, B);
        }
    }
}

void Finish(Mesh& mesh, const MeshStyle& style) {
    mesh.RecalculateBounds();
    MeshBuilders::Paint(mesh, style);
}

MeshStyle StyleFrom(const MeshParams& p) {
    MeshStyle s;
    s.color = p.ColorOf("color", Color::White());
    // Without a "top" colour the gradient stays off and top merely repeats color.
    s.gradient = p.colors.count("top") != 0;
    s.top = p.ColorOf("top", s.color);
    s.shade = std::clamp(p.Number("shade", 0.f), 0.f, 1.f);
    s.seed = static_cast<std::uint32_t>(p.Integer("seed", 1));
    return s;
}

}  // namespace

// The qualified name reaches the free function above; plain Noise would find this member and call
// itself without end.
float MeshBuilders::Noise(std::uint32_t seed, std::uint32_t index) { return render::Noise(seed, index); }

void MeshBuilders::AddFace(Mesh& mesh, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& inside) {
    Face(mesh, a, b, c, inside);
}

void MeshBuilders::SetFaceColor(Mesh& mesh, std::size_t triangle, std::uint32_t color) { ::engine::render::SetFaceColor(mesh, triangle, color); }

void MeshBuilders::Paint(Mesh& mesh, const MeshStyle& style) {
    const Bounds& b = mesh.GetBounds();
    const float lo = b.Empty() ? 0.f : b.min.y;
    const float span = b.Empty() ? 0.f : b.max.y - b.min.y;
    const auto& v = mesh.Vertices();
    const auto& idx = mesh.Indices();
    for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
        Color c = style.color;
        if (style.gradient && span > 1e-6f) {
            // The face's mean height picks the blend: on a cylinder 3 high, a wall triangle with
            // corners at 0, 3 and 3 averages 2, so it goes 2/3 of the way to top.
            const float y = (v[idx[t * 3]].position.y + v[idx[t * 3 + 1]].position.y + v[idx[t * 3 + 2]].position.y) / 3.f;
            c = Lerp(style.color, style.top, std::clamp((y - lo) / span, 0.f, 1.f));
        }
        // The triangle's number is the noise index, so inserting faces earlier in a mesh changes
        // the brightness of those after them. Shade 0.2 gives factors from 0.8 to 1.2.
        if (style.shade > 0.f) c = Scaled(c, 1.f + style.shade * Noise(style.seed, static_cast<std::uint32_t>(t)));
        SetFaceColor(mesh, t, c.ToRgba32());
    }
}

Mesh MeshBuilders::Box(glm::vec3 size, const MeshStyle& style) {
    const glm::vec3 h{Positive(size.x, 1.f) * 0.5f, Positive(size.y, 1.f), Positive(size.z, 1.f) * 0.5f};
    Mesh mesh;
    const glm::vec3 inside{0.f, h.y * 0.5f, 0.f};
    // Bit 0 of i selects x, bit 1 y and bit 2 z: corner 5 (binary 101) is +x, bottom, +z.
    auto corner = [&](int i) { return glm::vec3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : 0.f, (i & 4) ? h.z : -h.z); };
    // The six faces as corner indices.
    constexpr int faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    // Each face lists its corners in perimeter order, so the cut from first to third covers it
    // with two triangles; Face settles the direction.
    for (const auto& f : faces) {
        Face(mesh, corner(f[0]), corner(f[1]), corner(f[2]), inside);
        Face(mesh, corner(f[0]), corner(f[2]), corner(f[3]), inside);
    }
    Finish(mesh, style);
    return mesh;
}

Mesh MeshBuilders::Cylinder(float radius, float radiusTop, float height, int sides, const MeshStyle& style) {
    radius = Positive(radius, 0.5f);
    // 0 is a valid top radius and makes a cone, so Positive, which would replace it, does not fit
    // here.
    radiusTop = std::isfinite(radiusTop) && radiusTop >= 0.f ? radiusTop : radius;
    height = Positive(height, 1.f);
    Mesh mesh;
    std::vector<glm::vec2> profile{{0.f, 0.f}, {radius, 0.f}, {radiusTop, height}};
    if (radiusTop > 0.f) profile.push_back({0.f, height});
    Lathe(mesh, profile, Count(sides, 3, 64));
    Finish(mesh, style);
    return mesh;
}

Mesh MeshBuilders::Cone(float radius, float height, int sides, const MeshStyle& style) {
    return Cylinder(radius, 0.f, height, sides, style);
}

Mesh MeshBuilders::Icosphere(float radius, int subdivisions, float jitter, glm::vec3 scale, const MeshStyle& style) {
    radius = Positive(radius, 0.5f);
    // At most 0.9 keeps each point's factor at 0.1 or more, so no point passes through the centre.
    jitter = std::clamp(Finite(jitter, 0.f), 0.f, 0.9f);
    for (int i = 0; i < 3; ++i) scale[i] = Positive(scale[i], 1.f);
    const float t = (1.f + std::sqrt(5.f)) / 2.f;
    std::vector<glm::vec3> points = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0}, {0, -1, t}, {0, 1, t},
                                     {0, -1, -t}, {0, 1, -t}, {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    for (auto& p : points) p = glm::normalize(p);
    std::vector<std::array<std::uint32_t, 3>> faces = {
        {0, 11, 5}, {0, 5, 1}, {0, 1, 7}, {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
        {3, 9, 4}, {3, 4, 2}, {3, 2, 6}, {3, 6, 8}, {3, 8, 9}, {4, 9, 5}, {2, 4, 11}, {6, 2, 10}, {8, 6, 7}, {9, 8, 1}};
    const int levels = Count(subdivisions, 0, 3);
    // Every level splits each face into four: 20, 80, 320 and at most 1280 faces.
    for (int level = 0; level < levels; ++level) {
        std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> middles;
        auto middle = [&](std::uint32_t a, std::uint32_t b) {
            // Sorting the edge's ends lets the two faces beside it share one middle point.
            // Separate points would get different jitter and open cracks.
            const auto key = std::minmax(a, b);
            auto found = middles.find(key);
            if (found != middles.end()) return found->second;
            points.push_back(glm::normalize(points[a] + points[b]));
            const auto id = static_cast<std::uint32_t>(points.size() - 1);
            middles.emplace(key, id);
            return id;
        };
        std::vector<std::array<std::uint32_t, 3>> next;
        next.reserve(faces.size() * 4);
        for (const auto& f : faces) {
            const std::uint32_t a = middle(f[0], f[1]), b = middle(f[1], f[2]), c = middle(f[2], f[0]);
            next.push_back({f[0], a, c});
            next.push_back({f[1], b, a});
            next.push_back({f[2], c, b});
            next.push_back({a, b, c});
        }
        faces = std::move(next);
    }
    // Jitter waits until subdivision is done, since middles are put on the unit sphere. The seed
    // offset keeps this noise apart from Paint's. Radius 0.5 with jitter 0.2 puts points 0.4 to
    // 0.6 from the centre before scaling.
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i] *= radius * (1.f + jitter * Noise(style.seed + 7u, static_cast<std::uint32_t>(i))) * scale;
    Mesh mesh;
    for (const auto& f : faces) Face(mesh, points[f[0]], points[f[1]], points[f[2]], glm::vec3(0.f));
    Finish(mesh, style);
    return mesh;
}

Mesh MeshBuilders::Capsule(float radius, float height, int sides, int rings, const MeshStyle& style) {
    radius = Positive(radius, 0.5f);
    // The two caps need 2 x radius between them; a shorter height is raised to that, which gives a
    // sphere.
    height = std::max(Positive(height, 2.f * radius), 2.f * radius);
    rings = Count(rings, 1, 16);
    std::vector<glm::vec2> profile{{0.f, 0.f}};
    for (int i = 1; i <= rings; ++i) {  // lower cap, from the bottom pole to the equator
        const float a = -kPi / 2.f + kPi / 2.f * static_cast<float>(i) / static_cast<float>(rings);
        profile.push_back({radius * std::cos(a), radius + radius * std::sin(a)});
    }
    // Starts at 0 to repeat the equator at height - radius: the step between the two equators is
    // the straight wall, which has no height when height is 2 x radius.
    for (int i = 0; i <= rings; ++i) {  // upper cap, from the equator to the top pole
        const float a = kPi / 2.f * static_cast<float>(i) / static_cast<float>(rings);
        profile.push_back({radius * std::cos(a), height - radius + radius * std::sin(a)});
    }
    // The cosine of a rounded pi / 2 need not be exactly 0; this puts the top pole on the axis.
    profile.back().x = 0.f;
    Mesh mesh;
    Lathe(mesh, profile, Count(sides, 3, 64));
    Finish(mesh, style);
    return mesh;
}

Mesh MeshBuilders::Prism(glm::vec3 size, const MeshStyle& style) {
    const float w = Positive(size.x, 1.f) * 0.5f, h = Positive(size.y, 1.f), d = Positive(size.z, 1.f) * 0.5f;
    const glm::vec3 l0{-w, 0, -d}, r0{w, 0, -d}, t0{0, h, -d}, l1{-w, 0, d}, r1{w, 0, d}, t1{0, h, d};
    const glm::vec3 inside{0.f, h / 3.f, 0.f};
    Mesh mesh;
    Face(mesh, l0, r0, t0, inside);
    Face(mesh, l1, r1, t1, inside);
    for (auto [a, b, c, e] : {std::array{l0, r0, r1, l1}, std::array{r0, t0, t1, r1}, std::array{t0, l0, l1, t1}}) {
        Face(mesh, a, b, c, inside);
        Face(mesh, a, c, e, inside);
    }
    Finish(mesh, style);
    return mesh;
}

Mesh MeshBuilders::Disc(float radius, float innerRadius, int sides, const MeshStyle& style) {
    radius = Positive(radius, 0.5f);
    innerRadius = std::clamp(Finite(innerRadius, 0.f), 0.f, radius * 0.999f);
    sides = Count(sides, 3, 128);
    Mesh mesh;
    const glm::vec3 up{0.f, 1.f, 0.f};
    for (int s = 0; s < sides; ++s) {
        const float a0 = 2.f * kPi * static_cast<float>(s) / static_cast<float>(sides);
        const float a1 = 2.f * kPi * static_cast<float>(s + 1) / static_cast<float>(sides);
        const glm::vec3 o0{radius * std::cos(a0), 0, radius * std::sin(a0)}, o1{radius * std::cos(a1), 0, radius * std::sin(a1)};
        const glm::vec3 i0{innerRadius * std::cos(a0), 0, innerRadius * std::sin(a0)};
        const glm::vec3 i1{innerRadius * std::cos(a1), 0, innerRadius * std::sin(a1)};
        // The point `-up` lies below the disc, so Face turns the triangle upward. Without a hole
        // i0 is the centre and this one triangle fills the sector; a ring needs the second.
        Face(mesh, i0, o0, o1, -up);
        if (innerRadius > 0.f) Face(mesh, i0, o1, i1, -up);
    }
    Finish(mesh, style);
    return mesh;
}

Mesh MeshBuilders::Quad(float width, float depth, const MeshStyle& style) {
    const float w = Positive(width, 1.f) * 0.5f, d = Positive(depth, 1.f) * 0.5f;
    Mesh mesh;
    const glm::vec3 below{0.f, -1.f, 0.f};
    Face(mesh, {-w, 0, -d}, {w, 0, -d}, {w, 0, d}, below);
    Face(mesh, {-w, 0, -d}, {w, 0, d}, {-w, 0, d}, below);
    Finish(mesh, style);
    return mesh;
}

Mesh MeshBuilders::Water(float width, float depth, int cells, float wave, const MeshStyle& style) {
    const float w = Positive(width, 10.f), d = Positive(depth, 10.f);
    cells = Count(cells, 1, 256);
    wave = std::clamp(Finite(wave, 0.f), 0.f, 10.f);
    auto corner = [&](int i, int j) {
        // j is at most 256, below 4099, so each grid corner has its own index, and the cells that
        // meet there compute the same height, leaving no gaps.
        const std::uint32_t k = static_cast<std::uint32_t>(i * 4099 + j);
        return glm::vec3(-w / 2.f + w * static_cast<float>(i) / static_cast<float>(cells), wave * Noise(style.seed, k),
                         -d / 2.f + d * static_cast<float>(j) / static_cast<float>(cells));
    };
    Mesh mesh;
    const glm::vec3 below{0.f, -1e4f, 0.f};
    for (int i = 0; i < cells; ++i) {
        for (int j = 0; j < cells; ++j) {
            Face(mesh, corner(i, j), corner(i + 1, j), corner(i + 1, j + 1), below);
            Face(mesh, corner(i, j), corner(i + 1, j + 1), corner(i, j + 1), below);
        }
    }
    Finish(mesh, style);
    return mesh;
}

// The list has to match the names Build handles; a shape added to one belongs in the other.
bool MeshBuilders::Knows(std::string_view name) {
    for (std::string_view known : {"box", "cylinder", "cone", "icosphere", "capsule", "prism", "disc", "quad", "water"})
        if (name == known) return true;
    return false;
}

std::shared_ptr<Mesh> MeshBuilders::Build(std::string_view name, const MeshParams& p) {
    const MeshStyle style = StyleFrom(p);
    // "size" fills in whichever axes are not given: size 2 with y 5 gives (2, 5, 2).
    const glm::vec3 size{p.Number("x", p.Number("size", 1.f)), p.Number("y", p.Number("size", 1.f)),
                         p.Number("z", p.Number("size", 1.f))};
    const float radius = p.Number("radius", 0.5f);
    const float height = p.Number("height", 1.f);
    const int sides = p.Integer("sides", 8);
    Mesh mesh;
    if (name == "box") {
        mesh = Box(size, style);
    } else if (name == "cylinder") {
        mesh = Cylinder(radius, p.Number("radiusTop", radius), height, sides, style);
    } else if (name == "cone") {
        mesh = Cone(radius, height, sides, style);
    } else if (name == "icosphere") {
        mesh = Icosphere(radius, p.Integer("subdivisions", 1), p.Number("jitter", 0.f),
                         {p.Number("scaleX", 1.f), p.Number("scaleY", 1.f), p.Number("scaleZ", 1.f)}, style);
    } else if (name == "capsule") {
        // Reads height again because an absent one means 2 here, not 1 as for the cylinder and
        // cone.
        mesh = Capsule(radius, p.Number("height", 2.f), sides, p.Integer("rings", 3), style);
    } else if (name == "prism") {
        mesh = Prism(size, style);
    } else if (name == "disc") {
        mesh = Disc(radius, p.Number("innerRadius", 0.f), p.Integer("sides", 16), style);
    } else if (name == "quad") {
        mesh = Quad(p.Number("width", 1.f), p.Number("depth", 1.f), style);
    } else if (name == "water") {
        mesh = Water(p.Number("width", 200.f), p.Number("depth", 200.f), p.Integer("cells", 24), p.Number("wave", 0.1f), style);
    } else {
        return nullptr;
    }
    // Moving keeps the id the mesh got in its builder; a copy would take another.
    return std::make_shared<Mesh>(std::move(mesh));
}

}  // namespace engine::render
