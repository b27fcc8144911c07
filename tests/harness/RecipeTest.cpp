// The shape of a subsystem test: boot the whole game with your bindings, dispatch a signal,
// advance the clock, then check the model and the document on disk. Copy this file next to your
// subsystem's tests and replace the example types by your own (declared in your bindings
// function, they need no `configure` at all).
#include <gtest/gtest.h>

#include "core/contexts/GameBindings.h"
#include "core/saves/ASavableModel.h"
#include "core/saves/ASaveData.h"
#include "tests/harness/TestGame.h"

namespace {

using campfire::testing::TestGame;

struct TallyModelSave : campfire::ASaveData {
    int Count = 0;
    template <class V>
    void Visit(V& v) {
        v("cnt", Count);
        ASaveData::Visit(v);
    }
};

class TallyModel : public campfire::ASavableModel<TallyModelSave> {
public:
    explicit TallyModel(engine::di::Injector& in) : ASavableModel(in) { SavesLoad(); }
    void Add(int n) {
        SaveData->Count += n;
        SavesUpdate();
    }
};

class AddTallySignal : public engine::di::Signal<int> {};

class AddTallyCommand : public engine::di::Command {
public:
    AddTallyCommand(engine::di::Injector& in, int amount) : _model(in.Get<TallyModel>()), _amount(amount) {}
    void Execute() override { _model.Add(_amount); }

private:
    TallyModel& _model;
    int _amount;
};

TEST(Recipe, ASignalChangesAModelAndTheRecordReachesTheDisk) {
    TestGame::Options options;
    options.configure = [](campfire::GameBindings& b) {
        b.SaveRecord<TallyModelSave>();
        b.Model<TallyModel>();
        b.Signal<AddTallySignal>();
        b.Commands<AddTallySignal, AddTallyCommand>();
    };
    auto game = TestGame::Boot(std::move(options));
    ASSERT_TRUE(game->StartSequenceFinished());

    game->Signal<AddTallySignal>(3);
    game->Advance(1.0);

    EXPECT_EQ(game->Model<TallyModel>().SaveData->Count, 3);
    EXPECT_EQ(game->SaveOnDisk("TallyModelSave"), R"({"cnt":3,"fresh":false})");
}

}  // namespace
