#include "core/saves/ASavableModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/files/LocalFilesService.h"
#include "core/saves/LocalSaveManagerService.h"
#include "core/services/CoroutineProviderService.h"
#include "engine/core/Runtime.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/TextEncoding.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/platform/ScratchFolder.h"

namespace campfire {
namespace {

namespace fs = std::filesystem;
using engine::platform::FileSystem;
using engine::platform::TextEncoding;
using engine::platform::testing::ScratchFolder;

struct CounterModelSave : ASaveData {
    int count = 0;
    template <class V>
    void Visit(V& v) {
        v("cnt", count);
        ASaveData::Visit(v);
    }
};

class CounterModel : public ASavableModel<CounterModelSave> {
public:
    CounterModel(LocalSaveManagerService& saves, CoroutineProviderService& coroutines) : ASavableModel(saves, coroutines) {
        SavesLoad();
        if (SaveData->FreshSave) SaveData->count = 100;  // seeded as from configuration
    }
    void Add(int n) {
        SaveData->count += n;
        SavesUpdate();
    }
    void AddNow(int n) {
        SaveData->count += n;
        ImmediateSave();
    }
};

constexpr std::int64_t kFrame = 16667;  // 1/60 s

class SavableModelTest : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Tick(kFrame);
    }
    fs::path Doc() const { return scratch / "QV" / "Saves" / "CounterModelSave.jsf"; }
    std::string OnDisk() const {
        auto bytes = FileSystem::ReadWholeFile(Doc());
        return bytes ? TextEncoding::DecodeDocument(*bytes) : std::string();
    }

    ScratchFolder scratch;
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = scratch.Path(), .seed = 1, .workerThreads = 1}};
    CoroutineProviderService& coroutines = rt.Scenes().CreateObject("Coroutines").AddComponent<CoroutineProviderService>();
    LocalFilesService files{scratch.Path()};
    LocalSaveManagerService saves{files};
};

TEST_F(SavableModelTest, ModelSharesItsRecordWithTheCache) {
    CounterModel model(saves, coroutines);
    EXPECT_EQ(model.SaveData, saves.Get<CounterModelSave>());
    EXPECT_EQ(model.SaveData->count, 100);
}

TEST_F(SavableModelTest, ChangesCloserThanHalfASecondGiveOneWriteAfterTheLast) {
    CounterModel model(saves, coroutines);
    Frames(1);
    for (int change = 0; change < 3; ++change) {
        model.Add(1);
        Frames(12);  // 0.2 s
        EXPECT_FALSE(fs::exists(Doc())) << "written early, after change " << change;
    }
    // The third change was 12 frames ago; its write is due 30 frames after it.
    Frames(17);
    EXPECT_FALSE(fs::exists(Doc()));
    model.SaveData->count += 10;  // a direct change during the wait is written with it
    Frames(1);
    EXPECT_EQ(OnDisk(), "{\"cnt\":113,\"fresh\":false}");

    fs::remove(Doc());
    Frames(60);
    EXPECT_FALSE(fs::exists(Doc()));
}

TEST_F(SavableModelTest, ImmediateSaveWritesAtOnceUnlessBlocked) {
    CounterModel model(saves, coroutines);
    model.AddNow(1);
    EXPECT_EQ(OnDisk(), "{\"cnt\":101,\"fresh\":false}");

    fs::remove(Doc());
    saves.BlockSaves();
    model.SaveData->FreshSave = true;
    model.AddNow(1);
    EXPECT_FALSE(fs::exists(Doc()));
    EXPECT_FALSE(model.SaveData->FreshSave);
}

// The wait is the save manager's, shared with the records changed alongside: a model that is
// gone before it ends still has its change written (its record lives on in the cache), so a
// change it made with another record is not left half on disk.
TEST_F(SavableModelTest, PendingWriteOfAModelThatIsGoneStillLands) {
    {
        CounterModel model(saves, coroutines);
        model.Add(1);
    }
    Frames(60);
    EXPECT_EQ(OnDisk(), "{\"cnt\":101,\"fresh\":false}");
}

}  // namespace
}  // namespace campfire
