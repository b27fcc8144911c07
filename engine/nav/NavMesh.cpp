/*
 * Turns collected triangles into a Detour navigation mesh and answers nearest-point and path
 * queries on it. Build runs the Recast steps in a fixed order, each reading what the one before
 * made, then hands the polygons to Detour; the mesh and its query live in Impl until the next
 * Build or Clear. Queries first look in small tables of kept answers, keyed by the exact bits of
 * their arguments, and search only on a miss. Reset empties these tables together with the mesh,
 * since their answers hold for that mesh alone.
 */
#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/nav/NavGeometry.h"

namespace engine::nav {
namespace {

constexpr unsigned short kWalkFlag = 1;
// Limits both the polygons a path may cross and its corners; a route over more polygons is cut
// short and comes back as partial.
constexpr int kMaxPathPolys = 512;
// Size of the query's node pool. A search that runs out of nodes ends with the best path found so
// far.
constexpr int kMaxNodes = 4096;

// Recast objects freed on every way out of the build.
struct RecastParts {
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* compact = nullptr;
    rcContourSet* contours = nullptr;
    rcPolyMesh* polys = nullptr;
    rcPolyMeshDetail* detail = nullptr;
    ~RecastParts() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
        rcFreePolyMeshDetail(detail);
    }
};

// Returns false so that Build can log and leave in one statement.
bool Fail(const char* step) {
    log::Error(std::string("NAV :: navigation mesh build failed at ") + step);
    return false;
}

// The slot of a kept answer among `slots`, from the query's bits.
template <std::size_t N>
std::size_t SlotOf(const std::array<std::uint32_t, N>& key, std::size_t slots) {
    std::uint32_t hash = 2166136261u;
    for (std::uint32_t word : key) hash = (hash ^ word) * 16777619u;
    // The high half is folded into the low one because a remainder by 256 or 128 looks at the low
    // bits alone.
    return (hash ^ (hash >> 16)) % slots;
}

}  // namespace

// Owns the Detour mesh and its query, and the answers kept for them.
struct NavMesh::Impl {
    // The nearest polygon is a pure function of the mesh and the query's bits, and units ask it
    // again and again for the same points (a standing unit for itself, everyone for deposits and
    // the fire's spots): answers are kept per exact query until the mesh changes.
    struct KeptNearest {
        // Compared in full on a lookup, as different queries can fall on the same slot.
        std::array<std::uint32_t, 4> key{};
        // Zero is an answer worth keeping too: no polygon within reach.
        dtPolyRef ref = 0;
        float out[3]{};
        bool used = false;
    };
    static constexpr std::size_t kKeptNearest = 256;
    // Paths too are pure functions of the mesh and the query: a hauler walks the same two
    // points again and again, a waiting slime asks for the same path every frame.
    struct KeptPath {
        std::array<std::uint32_t, 7> key{};
        std::vector<glm::vec3> corners;
        NavPathStatus status = NavPathStatus::Invalid;
        bool used = false;
    };
    // Two ways a set, the one asked less recently giving way: thirty haulers' two legs each fit.
    struct KeptPathSet {
        std::array<KeptPath, 2> ways;
        // The way last hit or last handed out for filling; the next miss takes the other one.
        std::size_t recent = 0;
    };
    static constexpr std::size_t kKeptPathSets = 128;

    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
    int polygons = 0;
    // Const lookups write to both tables without a lock, so one mesh must be asked by one thread
    // at a time.
    mutable std::array<KeptNearest, kKeptNearest> kept{};
    mutable std::array<KeptPathSet, kKeptPathSets> keptPaths{};

    Impl() {
        // Every area: walkers take any polygon the mesh has.
        filter.setIncludeFlags(0xffff);
        filter.setExcludeFlags(0);
    }
    ~Impl() { Reset(); }
    void Reset() {
        // The query points into the mesh, so it goes first. Both free functions accept null, which
        // lets this run on an empty or half-built Impl.
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
        query = nullptr;
        mesh = nullptr;
        polygons = 0;
        // Clearing the flag is enough to retire an answer: its polygon reference and points belong
        // to the mesh just freed, and the key is not looked at while used is false.
        for (KeptNearest& k : kept) k.used = false;
        for (KeptPathSet& set : keptPaths)
            for (KeptPath& k : set.ways) k.used = false;
    }
    // The way holding `key`, or the one to fill with its answer; `found` tells which.
    KeptPath& PathSlot(const std::array<std::uint32_t, 7>& key, bool& found) const {
        KeptPathSet& set = keptPaths[SlotOf(key, kKeptPathSets)];
        for (std::size_t w = 0; w < set.ways.size(); ++w) {
            if (set.ways[w].used && set.ways[w].key == key) {
                set.recent = w;
                found = true;
                return set.ways[w];
            }
        }
        found = false;
        // A miss marks the way as recent at once, so the caller must fill in key, corners, status
        // and used. With recent at 0, way 1 is handed out and way 0, asked more recently,
        // survives.
        set.recent = 1 - set.recent;
        return set.ways[set.recent];
    }
    void Search(const glm::vec3& from, const glm::vec3& to, NavPath& path, float snapRadius) const;
    dtPolyRef Nearest(const glm::vec3& p, float radius, float* out) const {
        // The radius is part of the key, as the same point can have another answer with a wider
        // search. Comparing bits treats 0.0 and -0.0 as different, which costs one more search and
        // nothing else.
        const std::array<std::uint32_t, 4> key{std::bit_cast<std::uint32_t>(p.x), std::bit_cast<std::uint32_t>(p.y),
                                               std::bit_cast<std::uint32_t>(p.z), std::bit_cast<std::uint32_t>(radius)};
        KeptNearest& slot = kept[SlotOf(key, kKeptNearest)];
        if (slot.used && slot.key == key) {
            // As the query does, the point is left as it was when no polygon is found.
            if (slot.ref) std::copy(slot.out, slot.out + 3, out);
            return slot.ref;
        }
        // Half sizes of the search box, with at least 4 up and down so that a point well above or
        // below the ground still finds it. A radius of 1 searches a box 2 by 2 wide and 8 tall.
        const float extents[3] = {radius, std::max(radius, 4.f), radius};
        dtPolyRef ref = 0;
        const float at[3] = {p.x, p.y, p.z};
        // A failed query is not kept, so the next call tries again.
        if (dtStatusFailed(query->findNearestPoly(at, extents, &filter, &ref, out))) return 0;
        slot.key = key;
        slot.ref = ref;
        if (ref) std::copy(out, out + 3, slot.out);
        slot.used = true;
        return ref;
    }
};

NavMesh::NavMesh() : _impl(std::make_unique<Impl>()) {}
// Defined here, where Impl is complete, as the unique_ptr needs for deleting it.
NavMesh::~NavMesh() = default;

void NavMesh::Clear() { _impl->Reset(); }
// The query is the last object Build makes, and a failure there resets everything, so a non-null
// query means a finished mesh.
bool NavMesh::Ready() const { return _impl->query != nullptr; }
int NavMesh::PolygonCount() const { return _impl->polygons; }

bool NavMesh::Build(const NavGeometry& geometry, const NavBuildSettings& settings) {
    // The old mesh goes first, so a failed build leaves none. To keep the old one until the new
    // one is ready, build into a second NavMesh and Swap.
    Clear();
    if (geometry.Empty()) {
        log::Warning("NAV :: nothing to build a navigation mesh from");
        return false;
    }
    const render::Bounds& bounds = geometry.GetBounds();
    for (int i = 0; i < 3; ++i) {
        if (!std::isfinite(bounds.min[i]) || !std::isfinite(bounds.max[i]) || bounds.max[i] - bounds.min[i] > 1e5f) {
            log::Error("NAV :: the navigation geometry has broken or huge coordinates; no navigation mesh");
            return false;
        }
    }
    // Replaces NaN and infinity before the clamps: std::clamp passes NaN through, and casting it
    // to int further down would be undefined.
    auto finite = [](float v, float fallback) { return std::isfinite(v) ? v : fallback; };
    const NavBuildSettings defaults;
    NavBuildSettings s = settings;
    s.cellSize = finite(s.cellSize, defaults.cellSize);
    s.cellHeight = finite(s.cellHeight, defaults.cellHeight);
    s.agentHeight = finite(s.agentHeight, defaults.agentHeight);
    s.agentRadius = finite(s.agentRadius, defaults.agentRadius);
    s.agentMaxClimb = finite(s.agentMaxClimb, defaults.agentMaxClimb);
    s.agentMaxSlope = finite(s.agentMaxSlope, defaults.agentMaxSlope);
    s.edgeMaxLength = std::clamp(finite(s.edgeMaxLength, defaults.edgeMaxLength), 0.f, 1000.f);
    s.edgeMaxError = finite(s.edgeMaxError, defaults.edgeMaxError);
    s.detailSampleDistance = std::clamp(finite(s.detailSampleDistance, defaults.detailSampleDistance), 0.f, 1000.f);
    s.detailSampleMaxError = finite(s.detailSampleMaxError, defaults.detailSampleMaxError);
    s.agentHeight = std::clamp(s.agentHeight, 0.1f, 100.f);
    s.agentRadius = std::clamp(s.agentRadius, 0.f, 100.f);
    s.agentMaxClimb = std::clamp(s.agentMaxClimb, 0.f, 100.f);
    s.regionMinSize = std::clamp(s.regionMinSize, 0, 10000);
    s.regionMergeSize = std::clamp(s.regionMergeSize, 0, 10000);
    rcContext ctx(false);
    rcConfig cfg;
    std::memset(&cfg, 0, sizeof cfg);
    cfg.cs = std::max(s.cellSize, 0.05f);
    cfg.ch = std::max(s.cellHeight, 0.02f);
    cfg.walkableSlopeAngle = std::clamp(s.agentMaxSlope, 0.f, 89.f);
    // Recast wants the walker in whole cells. Height and radius round up and climb rounds down, so
    // the mesh never promises more room than there is: with cells 0.2 high, a height of 1.7
    // becomes 9 and a climb of 0.5 becomes 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(std::max(s.agentHeight, 0.1f) / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(std::max(s.agentMaxClimb, 0.f) / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(std::max(s.agentRadius, 0.f) / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(std::max(s.edgeMaxLength, 0.f) / cfg.cs);
    cfg.maxSimplificationError = std::max(s.edgeMaxError, 0.1f);
    // Region sizes are given as the side of a square and compared as an area in cells: 8 becomes
    // 64. The clamp to 10000 above keeps the product within int.
    cfg.minRegionArea = std::max(s.regionMinSize, 0) * std::max(s.regionMinSize, 0);
    cfg.mergeRegionArea = std::max(s.regionMergeSize, 0) * std::max(s.regionMergeSize, 0);
    // Detour takes polygons of at most six corners.
    cfg.maxVertsPerPoly = 6;
    // Given in cells and turned into world units: 6 with cells of 0.3 is 1.8. Below 0.9 the extra
    // height samples are turned off.
    cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0.f : cfg.cs * s.detailSampleDistance;
    cfg.detailSampleMaxError = cfg.ch * std::max(s.detailSampleMaxError, 0.f);
    const render::Bounds& b = bounds;
    cfg.bmin[0] = b.min.x; cfg.bmin[1] = b.min.y; cfg.bmin[2] = b.min.z;
    cfg.bmax[0] = b.max.x; cfg.bmax[1] = b.max.y + s.agentHeight; cfg.bmax[2] = b.max.z;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // The count is taken in long long: a span of 1e5 at the smallest cell of 0.05 is two million
    // cells a side, whose product does not fit an int. The limit equals a grid of 4096 by 4096.
    if (cfg.width <= 0 || cfg.height <= 0 || static_cast<long long>(cfg.width) * cfg.height > 16LL * 1024 * 1024) {
        log::Error("NAV :: navigation grid of " + std::to_string(cfg.width) + "x" + std::to_string(cfg.height) +
                   " cells is out of range; no navigation mesh");
        return false;
    }

    RecastParts parts;
    parts.solid = rcAllocHeightfield();
    if (!parts.solid || !rcCreateHeightfield(&ctx, *parts.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return Fail("the height field");
    const int vertexCount = static_cast<int>(geometry.Vertices().size() / 3);
    const int triangleCount = static_cast<int>(geometry.TriangleCount());
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), 0);
    // Walkable triangles flat enough become walkable area; obstacles stay null area, solid.
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, geometry.Vertices().data(), vertexCount, geometry.Triangles().data(),
                            triangleCount, areas.data());
    // Marking goes by slope alone and takes an obstacle's flat top for ground, so this has to come
    // after it and before rasterising.
    for (int t = 0; t < triangleCount; ++t)
        if (!geometry.Walkable()[static_cast<std::size_t>(t)]) areas[static_cast<std::size_t>(t)] = RC_NULL_AREA;
    if (!rcRasterizeTriangles(&ctx, geometry.Vertices().data(), vertexCount, geometry.Triangles().data(), areas.data(),
                              triangleCount, *parts.solid, cfg.walkableClimb))
        return Fail("rasterising");
    // This filter can make a span walkable again when it is within a climb of the ground next
    // below, while the two after it only take area away. Run later, it would undo some of what the
    // ledge filter removed.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *parts.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *parts.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *parts.solid);

    parts.compact = rcAllocCompactHeightfield();
    if (!parts.compact || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *parts.solid, *parts.compact))
        return Fail("the compact height field");
    // Obstacles are solid: the ground inside one (under a tall roof too) is cut out, a climb's
    // height below its foot included, before the walkers' radius is taken off round it.
    for (const auto& volume : geometry.Volumes()) {
        std::vector<float> outline;
        outline.reserve(volume.outline.size() * 3);
        // The outline's y is world z. The height range is passed separately below.
        for (const auto& p : volume.outline) outline.insert(outline.end(), {p.x, volume.minY, p.y});
        rcMarkConvexPolyArea(&ctx, outline.data(), static_cast<int>(volume.outline.size()), volume.minY - s.agentMaxClimb,
                             volume.maxY, RC_NULL_AREA, *parts.compact);
    }
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *parts.compact)) return Fail("eroding by the agent radius");
    // The regions are grown from the distance field, so it must be built first, and after the last
    // change to the areas.
    if (!rcBuildDistanceField(&ctx, *parts.compact)) return Fail("the distance field");
    if (!rcBuildRegions(&ctx, *parts.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return Fail("the regions");
    parts.contours = rcAllocContourSet();
    if (!parts.contours || !rcBuildContours(&ctx, *parts.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *parts.contours))
        return Fail("the contours");
    // Nothing went wrong in this case, for example when all the ground is too steep, so it is a
    // warning; the mesh stays empty all the same.
    if (parts.contours->nconts == 0) {
        log::Warning("NAV :: no walkable area in the navigation geometry");
        return false;
    }
    parts.polys = rcAllocPolyMesh();
    if (!parts.polys || !rcBuildPolyMesh(&ctx, *parts.contours, cfg.maxVertsPerPoly, *parts.polys)) return Fail("the polygons");
    parts.detail = rcAllocPolyMeshDetail();
    if (!parts.detail ||
        !rcBuildPolyMeshDetail(&ctx, *parts.polys, *parts.compact, cfg.detailSampleDist, cfg.detailSampleMaxError, *parts.detail))
        return Fail("the detail mesh");
    // Recast leaves the flags for the caller to fill. The filter needs a shared flag bit, so a
    // polygon left at zero would never be found by a query.
    for (int i = 0; i < parts.polys->npolys; ++i) parts.polys->flags[i] = parts.polys->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    dtNavMeshCreateParams params;
    std::memset(&params, 0, sizeof params);
    // These pointers are borrowed from parts; dtCreateNavMeshData copies what it needs into its
    // own block, so parts may be freed when Build returns.
    params.verts = parts.polys->verts;
    params.vertCount = parts.polys->nverts;
    params.polys = parts.polys->polys;
    params.polyAreas = parts.polys->areas;
    params.polyFlags = parts.polys->flags;
    params.polyCount = parts.polys->npolys;
    params.nvp = parts.polys->nvp;
    params.detailMeshes = parts.detail->meshes;
    params.detailVerts = parts.detail->verts;
    params.detailVertsCount = parts.detail->nverts;
    params.detailTris = parts.detail->tris;
    params.detailTriCount = parts.detail->ntris;
    // World units here, unlike the cell counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, parts.polys->bmin);
    rcVcopy(params.bmax, parts.polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) return Fail("the Detour data");
    _impl->mesh = dtAllocNavMesh();
    if (!_impl->mesh || dtStatusFailed(_impl->mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        // With DT_TILE_FREE_DATA the mesh owns the block once init succeeds. Until then it has to
        // be freed by hand.
        dtFree(data);
        _impl->Reset();
        return Fail("the Detour mesh");
    }
    _impl->query = dtAllocNavMeshQuery();
    if (!_impl->query || dtStatusFailed(_impl->query->init(_impl->mesh, kMaxNodes))) {
        // Frees the mesh as well, and with it the data block it now owns.
        _impl->Reset();
        return Fail("the Detour query");
    }
    _impl->polygons = parts.polys->npolys;
    return true;
}

std::optional<glm::vec3> NavMesh::NearestPoint(const glm::vec3& p, float radius) const {
    // Written as a negated comparison so that a NaN radius is turned away too.
    if (!Ready() || !(radius > 0.f) || !std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return std::nullopt;
    float out[3];
    if (!_impl->Nearest(p, radius, out)) return std::nullopt;
    const glm::vec3 found{out[0], out[1], out[2]};
    // The search covers a box, so its corners reach past the radius: with radius 1, a point 0.9
    // away in both x and z is 1.27 off and is dropped. Height does not count.
    if (glm::length(glm::vec2(found.x - p.x, found.z - p.z)) > radius) return std::nullopt;
    return found;
}

float NavPath::Length() const {
    float sum = 0.f;
    // Starts at the second corner, so a path with no corners or a single one has length 0.
    for (std::size_t i = 1; i < corners.size(); ++i) sum += glm::distance(corners[i - 1], corners[i]);
    return sum;
}

// Exchanges the pointers alone, so kept answers travel with the mesh they belong to.
void NavMesh::Swap(NavMesh& other) noexcept { std::swap(_impl, other._impl); }

NavPath NavMesh::FindPath(const glm::vec3& from, const glm::vec3& to, float snapRadius) const {
    NavPath path;
    FindPath(from, to, path, snapRadius);
    return path;
}

void NavMesh::FindPath(const glm::vec3& from, const glm::vec3& to, NavPath& path, float snapRadius) const {
    path.Clear();
    // On unusable input the path stays as Clear left it.
    if (!Ready() || !(snapRadius > 0.f)) return;
    for (const glm::vec3& p : {from, to})
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return;
    const std::array<std::uint32_t, 7> key{std::bit_cast<std::uint32_t>(from.x), std::bit_cast<std::uint32_t>(from.y),
                                           std::bit_cast<std::uint32_t>(from.z), std::bit_cast<std::uint32_t>(to.x),
                                           std::bit_cast<std::uint32_t>(to.y),   std::bit_cast<std::uint32_t>(to.z),
                                           std::bit_cast<std::uint32_t>(snapRadius)};
    bool found = false;
    // The reference stays valid through Search, which writes to the nearest-point table but not to
    // this one.
    Impl::KeptPath& slot = _impl->PathSlot(key, found);
    if (!found) {
        _impl->Search(from, to, path, snapRadius);
        slot.key = key;
        // A search that found nothing is kept as well, so asking again for a hopeless path costs a
        // lookup.
        slot.corners = path.corners;
        slot.status = path.status;
        slot.used = true;
        return;
    }
    path.corners = slot.corners;
    path.status = slot.status;
}

// Snaps both ends to the mesh, finds the chain of polygons between them, then pulls a line tight
// through that chain to get the corners. Any early return leaves the path without corners and with
// its status untouched.
void NavMesh::Impl::Search(const glm::vec3& from, const glm::vec3& to, NavPath& path, float snapRadius) const {
    float start[3], end[3];
    const dtPolyRef startRef = Nearest(from, snapRadius, start);
    const dtPolyRef endRef = Nearest(to, snapRadius, end);
    if (!startRef || !endRef) return;
    dtPolyRef polys[kMaxPathPolys];
    int count = 0;
    const dtStatus status = query->findPath(startRef, endRef, start, end, &filter, polys, &count, kMaxPathPolys);
    if (dtStatusFailed(status) || count == 0) return;
    float target[3] = {end[0], end[1], end[2]};
    // When the end cannot be reached, findPath still succeeds with a chain to the polygon nearest
    // to it, so the last polygon has to be checked.
    const bool reached = polys[count - 1] == endRef;
    if (!reached) {  // as near as it gets, on the last polygon
        if (dtStatusFailed(query->closestPointOnPoly(polys[count - 1], end, target, nullptr))) return;
    }
    float corners[kMaxPathPolys * 3];
    int cornerCount = 0;
    // The corners include both the start and the target.
    if (dtStatusFailed(query->findStraightPath(start, target, polys, count, corners, nullptr, nullptr, &cornerCount, kMaxPathPolys)))
        return;
    if (cornerCount == 0) return;
    for (int i = 0; i < cornerCount; ++i) path.corners.push_back({corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]});
    // Complete needs both the end's own polygon and no partial mark from Detour.
    path.status = reached && !dtStatusDetail(status, DT_PARTIAL_RESULT) ? NavPathStatus::Complete : NavPathStatus::Partial;
}

bool NavMesh::Reachable(const glm::vec3& from, const glm::vec3& to, float snapRadius) const {
    // Runs a whole path search, but its answer is kept, so a FindPath with the same arguments soon
    // after is usually a lookup. A partial path counts as not reachable.
    return FindPath(from, to, snapRadius).Complete();
}

}  // namespace engine::nav
