/*
 * Checks the meshes built from a shape name and a bag of parameters. Build returns null only for a
 * name it does not know; odd numbers still have to give a usable mesh. ExpectSound holds the rules
 * shared by the shapes, namely valid indices, finite positions, unit normals and flat shading, and
 * the tests add triangle counts, bounds, facing, limits and colours. All of them read triangles as
 * three consecutive indices into the vertex list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/render/MeshBuilders.h"

using engine::Color;
using engine::render::Mesh;
using engine::render::MeshBuilders;
using engine::render::MeshParams;

namespace {

// Fills only the numbers; colours stay unset. A key given twice keeps its last value.
MeshParams Params(std::initializer_list<std::pair<const char*, float>> numbers) {
    MeshParams p;
    for (auto [k, v] : numbers) p.numbers[k] = v;
    return p;
}

// The assertions leave only this function, so a calling test carries on with its next check after
// a failure.
void ExpectSound(const Mesh& mesh, const std::string& what) {
    ASSERT_EQ(mesh.Indices().size() % 3, 0u) << what;
    // Runs before the triangle loop, which uses these indices without checking them.
    for (std::uint32_t i : mesh.Indices()) ASSERT_LT(i, mesh.Vertices().size()) << what;
    for (const auto& v : mesh.Vertices()) {
        ASSERT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y) && std::isfinite(v.position.z)) << what;
        ASSERT_NEAR(glm::length(v.normal), 1.f, 1e-4f) << what;
    }
    // Flat shading: each face's stored normal is its own geometric normal.
    for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
        const auto& a = mesh.Vertices()[mesh.Indices()[t * 3]];
        const auto& b = mesh.Vertices()[mesh.Indices()[t * 3 + 1]];
        const auto& c = mesh.Vertices()[mesh.Indices()[t * 3 + 2]];
        // The order of the corners decides which way this normal points, so the check also fixes
        // the winding. A triangle without area gives NaN here, and the comparison below then
        // fails.
        const glm::vec3 n = glm::normalize(glm::cross(b.position - a.position, c.position - a.position));
        // Allows an angle of about 2.6 degrees between the two normals. Only the first corner is
        // compared.
        ASSERT_GT(glm::dot(n, a.normal), 0.999f) << what << " face " << t;
    }
}

struct ShapeCase {
    const char* name;
    MeshParams params;
    std::size_t triangles;
    glm::vec3 min, max;
    bool convex;  // every face looks away from the bounds' centre
};

}  // namespace

TEST(MeshBuilders, ShapesHaveTheirCountsBoundsAndOutwardFlatNormals) {
    // The counts follow from the parameters. A cylinder with 6 sides has 2 triangles per side and
    // 1 per side in both caps: 12 + 12 = 24. One subdivision splits the 20 faces of an icosahedron
    // into 4 each, making 80. Water with 4 cells is 4 * 4 * 2 = 32. The z bound of 0.866 is the
    // sine of 60 degrees, as a hexagon with corners on the x axis is narrower along z.
    const std::vector<ShapeCase> cases = {
        {"box", Params({{"x", 2}, {"y", 3}, {"z", 4}}), 12, {-1, 0, -2}, {1, 3, 2}, true},
        {"cylinder", Params({{"radius", 1}, {"height", 2}, {"sides", 6}}), 24, {-1, 0, -0.866f}, {1, 2, 0.866f}, true},
        {"cone", Params({{"radius", 1}, {"height", 2}, {"sides", 6}}), 12, {-1, 0, -0.866f}, {1, 2, 0.866f}, true},
        {"icosphere", Params({{"radius", 1}, {"subdivisions", 1}}), 80, {-1, -1, -1}, {1, 1, 1}, true},
        {"capsule", Params({{"radius", 0.5f}, {"height", 2}, {"sides", 8}, {"rings", 2}}), 64, {-0.5f, 0, -0.5f}, {0.5f, 2, 0.5f}, true},
        {"prism", Params({{"x", 2}, {"y", 1}, {"z", 3}}), 8, {-1, 0, -1.5f}, {1, 1, 1.5f}, true},
        {"disc", Params({{"radius", 1}, {"sides", 16}}), 16, {-1, 0, -1}, {1, 0, 1}, false},
        {"disc", Params({{"radius", 1}, {"innerRadius", 0.5f}, {"sides", 16}}), 32, {-1, 0, -1}, {1, 0, 1}, false},
        {"quad", Params({{"width", 2}, {"depth", 4}}), 2, {-1, 0, -2}, {1, 0, 2}, false},
        {"water", Params({{"width", 10}, {"depth", 10}, {"cells", 4}, {"wave", 0}}), 32, {-5, 0, -5}, {5, 0, 5}, false},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.name) + " " + c.params.Key();
        auto mesh = MeshBuilders::Build(c.name, c.params);
        ASSERT_NE(mesh, nullptr) << what;
        EXPECT_EQ(mesh->TriangleCount(), c.triangles) << what;
        ExpectSound(*mesh, what);
        const auto& b = mesh->GetBounds();
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(b.min[i], c.min[i], 0.02f) << what << " axis " << i;
            EXPECT_NEAR(b.max[i], c.max[i], 0.02f) << what << " axis " << i;
        }
        const glm::vec3 centre = b.Center();
        for (std::size_t t = 0; t < mesh->TriangleCount(); ++t) {
            const auto& v = mesh->Vertices()[mesh->Indices()[t * 3]];
            if (c.convex) {
                // A face looks outward when its normal agrees with the way from the centre to the
                // face. The box's top has normal (0, 1, 0) and lies at y 3 with the centre at 1.5,
                // so the product is 1.5. This holds only for convex shapes.
                const glm::vec3 mid = (v.position + mesh->Vertices()[mesh->Indices()[t * 3 + 1]].position +
                                       mesh->Vertices()[mesh->Indices()[t * 3 + 2]].position) / 3.f;
                EXPECT_GT(glm::dot(v.normal, mid - centre), 0.f) << what << " face " << t << " looks inward";
            } else {
                // Flat shapes have no inside, so their faces must point up instead.
                EXPECT_GT(v.normal.y, 0.9f) << what << " face " << t << " does not face up";
            }
        }
    }
    EXPECT_EQ(MeshBuilders::Build("teapot", {}), nullptr);
}

TEST(MeshBuilders, BadSizesAndCountsGiveUsableMeshes) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const char* name : {"box", "cylinder", "cone", "icosphere", "capsule", "prism", "disc", "quad", "water"}) {
        // Every shape gets all three sets, including parameters meant for other shapes, which must
        // do no harm.
        for (const MeshParams& p : {Params({{"radius", -1}, {"height", 0}, {"sides", 0}, {"x", -2}, {"subdivisions", 99}}),
                                    Params({{"radius", nan}, {"height", nan}, {"sides", 100000}, {"cells", -5}, {"rings", 0}}),
                                    Params({{"width", 0}, {"depth", -1}, {"innerRadius", 50}, {"jitter", 40}, {"beach", -3}})}) {
            auto mesh = MeshBuilders::Build(name, p);
            ASSERT_NE(mesh, nullptr) << name;
            EXPECT_GT(mesh->TriangleCount(), 0u) << name << " " << p.Key();
            // Shows that the counts are capped: 99 subdivisions taken literally would mean 20 *
            // 4^99 triangles.
            EXPECT_LT(mesh->TriangleCount(), 400000u) << name << " " << p.Key();
            // The finite check in here is what catches a NaN radius or height that reached a
            // vertex.
            ExpectSound(*mesh, std::string(name) + " " + p.Key());
        }
    }
}

TEST(MeshBuilders, ColoursFollowTheStyleAndTheSeed) {
    MeshParams p = Params({{"radius", 1}, {"subdivisions", 1}, {"jitter", 0.2f}, {"shade", 0.1f}, {"seed", 3}});
    p.colors["color"] = Color{0.5f, 0.5f, 0.5f};
    auto a = MeshBuilders::Build("icosphere", p);
    auto b = MeshBuilders::Build("icosphere", p);
    // Only the seed changes between b and c, so any difference in shape comes from it.
    p.numbers["seed"] = 4;
    auto c = MeshBuilders::Build("icosphere", p);
    // The loop below indexes all the meshes by a's size, so c must be as long; the seed may move
    // points but not add any.
    ASSERT_EQ(a->Vertices().size(), c->Vertices().size());
    bool sameAsB = true, sameAsC = true;
    for (std::size_t i = 0; i < a->Vertices().size(); ++i) {
        sameAsB = sameAsB && a->Vertices()[i].position == b->Vertices()[i].position && a->Vertices()[i].color == b->Vertices()[i].color;
        // Looks at positions alone: the seed has to change the shape, not just the colours. One
        // moved vertex is enough.
        sameAsC = sameAsC && a->Vertices()[i].position == c->Vertices()[i].position;
    }
    EXPECT_TRUE(sameAsB) << "one seed, one shape";
    EXPECT_FALSE(sameAsC) << "another seed, another rock";

    // A gradient runs from the bottom colour to the top colour.
    MeshParams tree = Params({{"radius", 1}, {"height", 4}, {"sides", 6}});
    tree.colors["color"] = Color{1.f, 0.f, 0.f};
    tree.colors["top"] = Color{0.f, 0.f, 1.f};
    auto cone = MeshBuilders::Build("cone", tree);
    std::uint32_t bottomFace = 0, sideFace = 0;
    for (std::size_t t = 0; t < cone->TriangleCount(); ++t) {
        const auto& v = cone->Vertices()[cone->Indices()[t * 3]];
        // The base looks straight down, so its normal has y near -1. Of the other faces, the last
        // one visited is kept.
        if (v.normal.y < -0.9f) bottomFace = v.color;
        else sideFace = v.color;
    }
    // The base sits at the very bottom of the gradient and so has the pure bottom colour.
    EXPECT_EQ(bottomFace, Color(1.f, 0.f, 0.f).ToRgba32());
    // The mask keeps the blue byte; 0x2000 there means 32 of 255, while the red base has 0.
    EXPECT_GT(sideFace & 0x0000FF00u, 0x00002000u) << "the sides are bluer than the base";
}

