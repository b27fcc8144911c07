// A crowd of units walking long straight ways under one holder, as the map keeps its units, with
// nothing else in the frame: the cost a walker adds to a frame once it faces its way. Every
// sixty frames the loop checks that each walker went on.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/configs/AssetConfigRegistry.h"
#include "core/configs/ConfigsProviderService.h"
#include "engine/core/Runtime.h"
#include "engine/di/ProcessRoot.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "units/animation/AnimatorControllers.h"
#include "units/core/Unit.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitMove.h"
#include "units/core/UnitStats.h"
#include "units/core/UnitsModel.h"

namespace {

void BM_WalkersOnLongWays(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("campfire-walkers-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    {
        auto rt = std::make_unique<engine::Runtime>(engine::RuntimeOptions{.contentRoot = folder, .seed = 3, .workerThreads = 1});
        auto model = std::make_shared<campfire::UnitsModel>();
        rt->Injection().BindValue<campfire::UnitsModel>(*model, model);
        auto controllers = std::make_shared<campfire::AnimatorControllers>(&rt->GetAssets());
        rt->Injection().BindValue<campfire::AnimatorControllers>(*controllers, controllers);
        auto configs = std::make_shared<campfire::ConfigsProviderService>(rt->GetAssets(), campfire::AssetConfigRegistry::Standard());
        rt->Injection().BindValue<campfire::ConfigsProviderService>(*configs, configs);

        auto& holder = rt->Scenes().CreateObject("Units");
        std::vector<campfire::Unit*> walkers;
        const int count = static_cast<int>(state.range(0));
        for (int i = 0; i < count; ++i) {
            auto& o = rt->Scenes().CreateObject("Walker");
            o.SetActive(false);
            o.SetParent(&holder);
            o.GetTransform().SetPosition({static_cast<float>(i % 10), 0.f, static_cast<float>(i / 10)});
            auto& u = o.AddComponent<campfire::Unit>();
            u.UnitType = campfire::eUnitType::Survivor;
            u.ConfigID = 1;
            o.SetActive(true);
            u.InitUnit();
            u.Controllers().Stats->SetStat(campfire::eUnitStats::Speed, campfire::UnitStat(2.f));
            // Far enough never to arrive while timed; each turned its own way to start with.
            const float angle = static_cast<float>(i) * 0.7f;
            u.Controllers().Move->MoveToPositionByPath({u.Position() + 1e5f * glm::vec3(std::sin(angle), 0.f, std::cos(angle))}, false,
                                                       false, {});
            walkers.push_back(&u);
        }
        // The turns settle within a couple of seconds; the timed frames are those after.
        for (int i = 0; i < 180; ++i) rt->Tick(16667);
        std::vector<glm::vec3> last;
        for (auto* u : walkers) last.push_back(u->Position());
        int frame = 0;
        bool stopped = false;
        for (auto _ : state) {
            rt->Tick(16667);
            if (++frame % 60 != 0) continue;
            for (std::size_t i = 0; i < walkers.size(); ++i) {
                const glm::vec3 now = walkers[i]->Position();
                stopped = stopped || !walkers[i]->Controllers().Move->IsMoving() || glm::distance(now, last[i]) < 1.f;
                last[i] = now;
            }
            if (stopped) {
                state.SkipWithError("a walker stopped");
                break;
            }
        }
        state.counters["walkers"] = static_cast<double>(walkers.size());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WalkersOnLongWays)->Arg(100)->Iterations(6000)->Unit(benchmark::kMicrosecond);

}  // namespace
