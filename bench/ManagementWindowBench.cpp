// The management window with 30 unlocked survivors: opened on the collection, the wood's
// survivors selection built (its head row and 26 survivor cards in two sections), and the whole UI
// laid out and batched once. CPU time per opening; the goal is under 5 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/support/BenchUiScreen.h"
#include "engine/core/Runtime.h"
#include "engine/di/ProcessRoot.h"
#include "engine/log/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/TextEncoding.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/Game.h"
#include "survivors/ui/ManagementWindow.h"
#include "survivors/ui/SurvivorsAssignPanel.h"
#include "ui/windows/WindowsService.h"
#include "world/resources/ResourcesModel.h"

#ifndef CAMPFIRE_CONTENT_DIR
// Used when the build defines no CAMPFIRE_CONTENT_DIR. The path is relative, so it resolves
// against the directory the benchmark is started from.
#define CAMPFIRE_CONTENT_DIR "content"
#endif

namespace {

// Both generated records run over ids 0 to kSurvivors - 1, so each survivor in the save has its
// entry in the list.
constexpr int kSurvivors = 30;

// Every survivor as the shipped list's first one, under its own id; the wood has four workers,
// the stone three.
std::string SurvivorsList() {
    std::ifstream in(std::filesystem::path(CAMPFIRE_CONTENT_DIR) / "Json" / "SurvivorsList.json");
    const std::string shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The scan copies out the first object of the array by counting braces until the opening one
    // is matched. For {"a":{}} the depth goes 1, 2, 1, 0 and stops at index 7, so 8 characters are
    // taken. Braces inside strings are counted too, so the entry's texts must hold them in
    // balance.
    const auto open = shipped.find('{');
    int depth = 0;
    std::size_t end = open;
    for (; end < shipped.size(); ++end) {
        if (shipped[end] == '{') ++depth;
        if (shipped[end] == '}' && --depth == 0) break;
    }
    std::string first = shipped.substr(open, end - open + 1);
    // The replaced span runs from the quote before Id up to the next comma, and the comma itself
    // stays. Id therefore must not be the entry's last field. Both positions are found once in the
    // untouched text and fit each fresh copy.
    const auto id = first.find("\"Id\"");
    const auto comma = first.find(',', id);
    std::string out = "[";
    for (int i = 0; i < kSurvivors; ++i) {
        std::string s = first;
        s.replace(id, comma - id, "\"Id\": " + std::to_string(i));
        out += (i ? "," : "") + s;
    }
    return out + "]";
}

std::string SurvivorsSave() {
    std::string out = R"({"survivors":[)";
    for (int i = 0; i < kSurvivors; ++i) {
        // Survivors 0 to 3 get resource 1, 4 to 6 get resource 2 and the rest 0, which also writes
        // IsAssigned as false. The same ids stand in the assign lists of the resources record
        // below; change both together. Levels repeat 1 to 9, so survivor 10 has level 2.
        const int at = i < 4 ? 1 : i < 7 ? 2 : 0;
        out += (i ? "," : "") + std::string(R"({"Id":)") + std::to_string(i) + R"(,"State":2,"Level":)" + std::to_string(1 + i % 9) +
               R"(,"CurrentExperience":0,"IsAssigned":)" + (at ? "true" : "false") + R"(,"AssignedResource":)" + std::to_string(at) +
               R"(,"Abilities":[]})";
    }
    return out + R"(],"campfire":3,"fresh":false})";
}

void Put(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

void BM_ManagementWindowWithThirtySurvivors(benchmark::State& state) {
    const auto root = std::filesystem::temp_directory_path() / ("campfire-management-bench-" + std::to_string(::getpid()));
    // The folder is named by process id, and a finished process may have left one under the same
    // number; old saves there would mix with the ones written here.
    std::filesystem::remove_all(root);
    const auto content = root / "content";
    std::filesystem::create_directories(root);
    // The game reads a private copy of the content, so the generated list replaces the copied file
    // and the shipped one stays as it is.
    std::filesystem::copy(CAMPFIRE_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    Put(content / "Json" / "SurvivorsList.json", SurvivorsList());
    const auto saves = root / "data" / "QV" / "Saves";
    // Both records must be on disk before the game below is built and started on this data folder.
    // They are written as UTF-16 little-endian with a byte order mark.
    Put(saves / "SurvivorsModelSave.jsf", engine::platform::TextEncoding::EncodeUtf16LeWithBom(SurvivorsSave()));
    Put(saves / "ResourcesModelSave.jsf",
        engine::platform::TextEncoding::EncodeUtf16LeWithBom(
            R"({"raw_res":[{"assign":[0,1,2,3],"type":1,"stype":0,"amt":0,"unlock":true},{"assign":[4,5,6],"type":2,"stype":0,"amt":0,"unlock":true}],"ref_res":[],"item_res":[],"fresh":false})"));
    // Log lines are dropped during the run, so writing them does not count towards an opening. The
    // empty sink set at the end takes this one away again.
    engine::log::SetSink([](engine::log::Level, std::string_view) {});
    {
        // The inner block ends the game's life before the log sink is reset and before its folders
        // are deleted.
        campfire::Game game(campfire::GameOptions{
            .contentDir = content, .contentOverlay = CAMPFIRE_LOOPBACK_CONTENT, .dataDir = root / "data", .acceptConsent = true});
        game.Runtime().SetLockstepWorkers(true);
        game.Start();
        // At most 1200 ticks are given to the start sequence. A game still not through it is
        // caught by the check inside the loop.
        for (int i = 0; i < 1200 && !game.StartSequenceFinished(); ++i) game.Tick(16667);
        auto& rt = game.Runtime();
        BenchUiScreen ui;
        // The names refer to the members of ui, not to copies, so the list drawn into below is the
        // one ui holds.
        auto& [font, sprites, renderer, screen, list] = ui;

        auto& windows = rt.Injection().Get<campfire::WindowsService>();
        auto* wood = rt.Injection().Get<campfire::ResourcesModel>().GetRawResource(campfire::eResourceItem::Wood);
        std::size_t cards = 0;
        for (auto _ : state) {
            auto request = std::make_shared<campfire::ManagementWindowRequest>();
            // The window is looked up straight after the request, with no tick in between, so the
            // opening must not wait for an animation.
            request->ShowWithAnimation = false;
            windows.RequestWindow(request);
            auto* window = dynamic_cast<campfire::ManagementWindow*>(windows.FindInstance("ManagementWindow"));
            if (!window || !game.StartSequenceFinished()) {
                state.SkipWithError("the management window did not open");
                break;
            }
            window->OnOpenSurvivorsAssignPanel(wood);
            // Without clearing, the vertices of earlier openings would pile up in the list. As it
            // is, the counter after the loop gives those of the last drawing.
            list.Clear();
            engine::CanvasRenderer::Draw(rt.Scenes(), list, screen);
            cards = window->assignPanel->UnassignedCards().size() + window->assignPanel->AssignedCards().size();
            // Closing the window and the tick after it are left out of the time. They also make
            // the next iteration open the window anew.
            state.PauseTiming();
            windows.CloseAllWindows(true);
            game.Tick(16667);
            state.ResumeTiming();
        }
        state.counters["cards"] = static_cast<double>(cards);
        state.counters["vertices"] = static_cast<double>(list.Vertices().size());
    }
    engine::log::SetSink({});
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_ManagementWindowWithThirtySurvivors)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
