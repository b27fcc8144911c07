// Parsing cost of the start-up preload: the configuration documents through the configuration
// reader, the save documents through UTF-16 decoding and the save reader, and the whole
// configuration preload command driven frame by frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/configs/ConfigCatalogue.h"
#include "core/configs/ConfigDocumentReader.h"
#include "core/configs/LocalConfigsService.h"
#include "core/preload/AsyncPreloadConfigsCommand.h"
#include "core/saves/ASaveData.h"
#include "core/saves/SaveJson.h"
#include "core/services/CoroutineProviderService.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/platform/TextEncoding.h"
#include "engine/platform/ThreadPool.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "base/enums/eResourceItem.h"
#include "base/json/JsonFieldReader.h"
#include "base/json/TryDouble.h"
#include "base/json/TryEnum.h"
#include "base/json/TryFloat.h"
#include "base/json/TryFloatArray.h"
#include "base/json/TryInt.h"
#include "base/json/TryIntArray.h"

namespace {

using namespace campfire;

// ContentFolder pairs documents with catalogue entries by index and stops at the shorter list, so
// entries past this count get no file and documents past the last entry are not written.
constexpr int kConfigDocuments = 35;
// With 35 documents this makes 35 x 300 = 10,500 records a pass, the value of the "records"
// counter when every document reads.
constexpr int kRecordsPerConfig = 300;
constexpr int kSaveDocuments = 26;

// Shaped like the deposit and upgrade records: texts for numbers, enum names, "1;2;3" lists.
struct BenchConfigJson {
    std::int32_t Id = 0;
    eResourceItem Type = eResourceItem::Undefined;
    std::int32_t Zone = 0;
    double Capacity = 0;
    float Cooldown = 0;
    std::vector<std::int32_t> Levels;
    std::vector<float> Weights;
    std::string Title;

    // The keys must match those ConfigDocument writes. Id, Capacity and Cooldown arrive there as
    // quoted text and Zone as a bare number, so the Try readers meet both forms.
    void ReadFields(JsonFieldReader& r) {
        r.ReadWith<TryInt>("Id", Id);
        r.ReadWith<TryEnum<eResourceItem>>("Type", Type);
        r.ReadWith<TryInt>("Zone", Zone);
        r.ReadWith<TryDouble>("Capacity", Capacity);
        r.ReadWith<TryFloat>("Cooldown", Cooldown);
        r.ReadWith<TryIntArray>("Levels", Levels);
        r.ReadWith<TryFloatArray>("Weights", Weights);
        r.Read("Title", Title);
    }
};

struct BenchSlotSave {
    std::int32_t Id = 0;
    std::int32_t Level = 0;
    double Progress = 0;
    bool Unlocked = false;
    // Writing and reading go through this one list of keys, so a changed key changes both the
    // document built and the one parsed.
    template <class V>
    void Visit(V& v) {
        v("id", Id);
        v("lvl", Level);
        v("prg", Progress);
        v("unl", Unlocked);
    }
};

struct BenchModelSave : ASaveData {
    std::map<std::int32_t, double> Items;
    std::vector<BenchSlotSave> Slots;
    std::map<std::string, std::int32_t> Flags;
    template <class V>
    void Visit(V& v) {
        v("stor", Items);
        v("slots", Slots);
        v("flags", Flags);
        // This Visit hides the base's, so without the explicit call the fields of ASaveData would
        // be left out of the document.
        ASaveData::Visit(v);
    }
};

// The length, 8, is repeated as the bound of the draw in ConfigDocument; a name removed here
// without lowering it lets the index run past the end. Each name is read back through TryEnum.
const char* const kResourceNames[] = {"Wood", "Stone", "IronOre", "Food", "Herb", "WoodPlank", "Cement", "Gear"};

std::string ConfigDocument(engine::Random& random) {
    std::string text = "[";
    for (int i = 0; i < kRecordsPerConfig; ++i) {
        if (i > 0) text += ",";
        // A draw of 1200 for Capacity becomes "1200.5", and one of 17 for Levels becomes
        // "1;2;3;17". Weights has a space after each separator and Levels has none, so the list
        // readers get both spellings.
        text += "{\"Id\":\"" + std::to_string(i) + "\",\"Type\":\"" + kResourceNames[random.Range(0, 8)] +
                "\",\"Zone\":" + std::to_string(random.Range(0, 6)) + ",\"Capacity\":\"" +
                std::to_string(random.Range(10, 5000)) + ".5\",\"Cooldown\":\"" + std::to_string(random.Range(1, 90)) +
                ".25\",\"Levels\":\"1;2;3;" + std::to_string(random.Range(4, 40)) + "\",\"Weights\":\"0.5; 0.25; " +
                std::to_string(random.Range(1, 9)) + "\",\"Title\":\"Deposit " + std::to_string(i) + "\"}";
    }
    return text + "]";
}

std::string SaveDocument(engine::Random& random) {
    BenchModelSave record;
    record.FreshSave = false;
    // Dividing by 7 gives fractions that mostly do not end, for example 10 / 7 = 1.428571..., so
    // the reader gets more than short whole numbers.
    for (int i = 1; i <= 25; ++i) record.Items[i] = random.Range(0, 1000000) / 7.0;
    // Every third slot is unlocked, from 0 to 117: 40 of the 120.
    for (int i = 0; i < 120; ++i)
        record.Slots.push_back(BenchSlotSave{i, random.Range(1, 60), random.Range(0, 1000) / 1000.0, i % 3 == 0});
    for (int i = 0; i < 40; ++i) record.Flags["flag_" + std::to_string(i)] = random.Range(0, 2);
    // The bytes kept are the encoded ones, at two per ASCII character plus the byte order mark, so
    // saveBytes measures the input of the decoder and not the length of the JSON.
    return engine::platform::TextEncoding::EncodeUtf16LeWithBom(SaveJson::Write(record));
}

struct Documents {
    std::vector<std::string> configs;
    std::vector<std::string> saves;
    std::int64_t configBytes = 0;
    std::int64_t saveBytes = 0;
};

// Built on the first call and shared by reference afterwards. Each benchmark reaches it before its
// timed loop, directly or through ContentFolder, so making the texts is not timed.
const Documents& Synthesised() {
    static const Documents documents = [] {
        Documents d;
        // One generator with a fixed seed feeds the configurations and then the saves, so a change
        // to the number of configuration draws also changes what the saves contain.
        engine::Random random(7);
        for (int i = 0; i < kConfigDocuments; ++i) {
            d.configs.push_back(ConfigDocument(random));
            d.configBytes += static_cast<std::int64_t>(d.configs.back().size());
        }
        for (int i = 0; i < kSaveDocuments; ++i) {
            d.saves.push_back(SaveDocument(random));
            d.saveBytes += static_cast<std::int64_t>(d.saves.back().size());
        }
        return d;
    }();
    return documents;
}

// Every start-up entry read as bench records, each document named after its record class.
void RegisterAll(ConfigCatalogue& catalogue) {
    // The loop walks a copy of the entries because Register works on the catalogue they come from.
    for (const auto& entry : std::vector<ConfigCatalogue::Entry>(catalogue.Entries()))
        catalogue.Register(entry.recordClass, entry.recordClass, "BenchConfigJson", &ConfigCatalogue::ParseList<BenchConfigJson>);
}

// The start-up documents written under a content folder of their own.
class ContentFolder {
public:
    // The process id keeps two runs at the same time out of each other's folder.
    ContentFolder() : _root(std::filesystem::temp_directory_path() / ("campfire-preload-bench-" + std::to_string(::getpid()))) {
        // An interrupted run may have left a folder of the same name; its files must not mix with
        // the new ones.
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root / "Json");
        ConfigCatalogue catalogue;
        RegisterAll(catalogue);
        const auto& docs = Synthesised().configs;
        for (std::size_t i = 0; i < catalogue.Entries().size() && i < docs.size(); ++i) {
            std::ofstream out(_root / "Json" / (catalogue.Entries()[i].Name() + ".json"), std::ios::binary);
            out << docs[i];
        }
    }
    // Runs on the early returns of the benchmarks too, so a failed check leaves no folder behind.
    ~ContentFolder() { std::filesystem::remove_all(_root); }
    const std::filesystem::path& Root() const { return _root; }

private:
    std::filesystem::path _root;
};


// Holds for one scope. The sink in force before is not kept: the destructor sets an empty one, so
// do not count on getting an earlier sink back.
class QuietLog {
public:
    QuietLog() { engine::log::SetSink([](engine::log::Level, std::string_view) {}); }
    ~QuietLog() { engine::log::SetSink({}); }
};

void BM_ConfigDocuments_ReadRecords(benchmark::State& state) {
    const auto& docs = Synthesised();
    std::size_t records = 0;
    {
        // One document is read before timing, so a reader that rejects the format fails the
        // benchmark instead of reporting a very fast time.
        std::string error;
        const auto list = ConfigDocumentReader::Read<std::vector<BenchConfigJson>>(docs.configs.front(), "Bench", error);
        if (!list || list->empty()) {
            state.SkipWithError("a configuration document read no records");
            return;
        }
    }
    for (auto _ : state) {
        // Reset each pass, so the counter tells the records of one pass and does not grow with the
        // iterations.
        records = 0;
        for (const auto& text : docs.configs) {
            std::string error;
            const auto list = ConfigDocumentReader::Read<std::vector<BenchConfigJson>>(text, "Bench", error);
            // A document that fails adds nothing, so a counter below 10,500 shows a failure in the
            // documents the first check did not cover.
            records += list ? list->size() : 0;
            benchmark::DoNotOptimize(list);
        }
    }
    state.SetBytesProcessed(state.iterations() * docs.configBytes);
    state.counters["records"] = static_cast<double>(records);
}
BENCHMARK(BM_ConfigDocuments_ReadRecords)->Unit(benchmark::kMillisecond);

// What a document costs when no subsystem registered its records: the JSON parse alone.
void BM_ConfigDocuments_ValidateOnly(benchmark::State& state) {
    const auto& docs = Synthesised();
    // Validate returns its error text, so an empty result means the document passed. All documents
    // are checked here, since the timed loop ignores the result.
    for (const auto& text : docs.configs)
        if (!ConfigDocumentReader::Validate(text).empty()) {
            state.SkipWithError("a configuration document does not validate");
            return;
        }
    for (auto _ : state)
        for (const auto& text : docs.configs) benchmark::DoNotOptimize(ConfigDocumentReader::Validate(text));
    state.SetBytesProcessed(state.iterations() * docs.configBytes);
}
BENCHMARK(BM_ConfigDocuments_ValidateOnly)->Unit(benchmark::kMillisecond);

// On-demand reads: file, parse and cache, into a fresh service each time.
void BM_ConfigDocuments_ServiceFromDisk(benchmark::State& state) {
    // Declared first so that it is destroyed last: the files stay until the services, the workers
    // and the assets are gone.
    const ContentFolder content;
    engine::Assets assets(content.Root());
    engine::platform::ThreadPool workers(1);
    ConfigCatalogue catalogue;
    RegisterAll(catalogue);
    {
        LocalConfigsService service(assets, workers);
        const auto first = service.GetDataList<BenchConfigJson>(catalogue.Entries().front().Name());
        if (!first || first->empty()) {
            state.SkipWithError("the service read no records from disk");
            return;
        }
    }
    for (auto _ : state) {
        // A service kept across iterations would answer from its cache after the first pass, and
        // the disk and the parse would drop out of the time.
        LocalConfigsService service(assets, workers);
        for (const auto& entry : catalogue.Entries())
            benchmark::DoNotOptimize(service.GetDataList<BenchConfigJson>(entry.Name()));
    }
    state.SetBytesProcessed(state.iterations() * Synthesised().configBytes);
}
BENCHMARK(BM_ConfigDocuments_ServiceFromDisk)->Unit(benchmark::kMillisecond);

void BM_SaveDocuments_DecodeAndRead(benchmark::State& state) {
    const auto& docs = Synthesised();
    {
        BenchModelSave record;
        if (SaveJson::Read(engine::platform::TextEncoding::DecodeDocument(docs.saves.front()), record) != SaveJson::Result::Parsed ||
            record.Slots.empty()) {
            state.SkipWithError("a save document did not read");
            return;
        }
    }
    for (auto _ : state) {
        for (const auto& bytes : docs.saves) {
            const std::string text = engine::platform::TextEncoding::DecodeDocument(bytes);
            // A new record for each document, so nothing from the one before is left in its
            // containers.
            BenchModelSave record;
            const auto result = SaveJson::Read(text, record);
            benchmark::DoNotOptimize(result);
            benchmark::DoNotOptimize(record.Slots.data());
        }
    }
    state.SetBytesProcessed(state.iterations() * docs.saveBytes);
}
BENCHMARK(BM_SaveDocuments_DecodeAndRead)->Unit(benchmark::kMillisecond);

// Runs over the same bytes as BM_SaveDocuments_DecodeAndRead, so the difference between the two
// times is roughly the share of the save reader.
void BM_SaveDocuments_DecodeOnly(benchmark::State& state) {
    const auto& docs = Synthesised();
    if (engine::platform::TextEncoding::DecodeDocument(docs.saves.front()).empty()) {
        state.SkipWithError("a save document decoded to nothing");
        return;
    }
    for (auto _ : state)
        for (const auto& bytes : docs.saves) benchmark::DoNotOptimize(engine::platform::TextEncoding::DecodeDocument(bytes));
    state.SetBytesProcessed(state.iterations() * docs.saveBytes);
}
BENCHMARK(BM_SaveDocuments_DecodeOnly)->Unit(benchmark::kMillisecond);

// Answers for just the two services and owns neither, so both must outlive it. Resolve hands out
// an untyped pointer, so each key must return the object of exactly its own type, and HasBinding
// must list the same keys as Resolve.
class ServicesInjector : public engine::di::Injector {
public:
    ServicesInjector(CoroutineProviderService& coroutines, LocalConfigsService& configs)
        : _coroutines(coroutines), _configs(configs) {}
    void* Resolve(engine::di::TypeKey key) override {
        if (key == engine::di::KeyOf<CoroutineProviderService>()) return &_coroutines;
        if (key == engine::di::KeyOf<LocalConfigsService>()) return &_configs;
        return nullptr;
    }
    bool HasBinding(engine::di::TypeKey key) const override {
        return key == engine::di::KeyOf<CoroutineProviderService>() || key == engine::di::KeyOf<LocalConfigsService>();
    }

private:
    CoroutineProviderService& _coroutines;
    LocalConfigsService& _configs;
};

// The whole configuration preload, frames ticked back to back: the main thread's cost of
// requests and polls plus three workers parsing.
void BM_PreloadConfigsCommand(benchmark::State& state) {
    const QuietLog quiet;
    // Comes before the runtime so that the folder outlives the runtime's workers, which read from
    // it.
    const ContentFolder content;
    engine::Runtime rt(engine::RuntimeOptions{.contentRoot = content.Root(), .seed = 1, .workerThreads = 3});
    auto& coroutines = rt.Scenes().CreateObject("Coroutines").AddComponent<CoroutineProviderService>();
    // One preload first: it must end.
    auto preload = [&](int& frames) {
        // Each preload gets an empty service, while the coroutine component is shared by all.
        // Destruction runs backwards, command, injector, service, so no reference is left
        // dangling.
        LocalConfigsService configs(rt.GetAssets(), rt.Workers());
        RegisterAll(configs.Catalogue());
        ServicesInjector injector(coroutines, configs);
        AsyncPreloadConfigsCommand command(injector);
        command.Execute();
        frames = 0;
        // Execute only starts the work and the ticks carry it on. The cap ends a preload that
        // hangs: 100,000 frames of 16,667 microseconds are about 28 minutes of game time.
        while (command.IsRetained() && frames < 100000) {
            rt.Tick(16667);
            ++frames;
        }
        return !command.IsRetained();
    };
    int frames = 0;
    if (!preload(frames)) {
        state.SkipWithError("the preload never finished");
        return;
    }
    for (auto _ : state) preload(frames);
    state.SetBytesProcessed(state.iterations() * Synthesised().configBytes);
    // The count of the last preload, not an average. Frames do not wait for the workers, so it
    // varies with how fast they parse.
    state.counters["frames"] = frames;
}
BENCHMARK(BM_PreloadConfigsCommand)->Unit(benchmark::kMillisecond);

}  // namespace
