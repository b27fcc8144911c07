#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/configs/AssetConfigRegistry.h"
#include "core/contexts/GameStartStep.h"
#include "core/configs/LocalConfigsService.h"
#include "core/saves/SaveCodec.h"
#include "core/saves/SaveRecordCatalogue.h"
#include "core/signals/LifecycleSignals.h"
#include "engine/di/Context.h"

namespace campfire {

// How a subsystem moves in: one bindings function in its own folder (world/WorldBindings.cpp,
// shop/ShopBindings.cpp, ...), called by one line in game/GameSubsystems.cpp. Everything is
// declared once, here; names come from the types. A new top-level folder also takes its place
// once in the folder order of cmake/SourceFolders.cmake (the build names a folder that has
// none); its tests go in tests/<folder>/, which becomes <folder>_tests by itself.
//
//   // A save record: its class name is its document ("<data>/QV/Saves/StorageModelSave.jsf").
//   // Members carry short keys.
//   struct StorageModelSave : ASaveData {
//       std::map<eStorageItem, double> Items;
//       template <class V> void Visit(V& v) { v("stor", Items); ASaveData::Visit(v); }
//   };
//   // Its model: loads the record on first injection, seeds a fresh one, saves after changes.
//   class StorageModel : public ASavableModel<StorageModelSave> {
//   public:
//       explicit StorageModel(engine::di::Injector& in) : ASavableModel(in) {
//           SavesLoad();
//           if (SaveData->FreshSave) SaveData->Items[eStorageItem::Wood] = 0;
//       }
//       void Add(eStorageItem item, double amount) { SaveData->Items[item] += amount; SavesUpdate(); }
//   };
//   // A configuration record: kCustomName names its document ("content/Json/Resources.json",
//   // an array of these); its class must be one of the start-up documents of ConfigCatalogue.
//   struct ResourcesJson {
//       static constexpr std::string_view kCustomName = "Resources";
//       eResourceItem Type = eResourceItem::Undefined;
//       double Price = 0;
//       void ReadFields(JsonFieldReader& r) { r.Read("Type", Type); r.Read("Price", Price); }
//   };
//   // A signal and the command it runs (a command takes the injector and does its work in
//   // Execute(); one that waits calls Retain() and later Release()).
//   struct SellResourceSignal : engine::di::Signal<eResourceItem, double> {};
//   class SellResourceCommand : public engine::di::Command { ... };
//
//   void BindWorld(GameBindings& b, engine::ComponentRegistry& r) {
//       b.SaveRecord<StorageModelSave>();   // (20): a slot in the preload's order; none: last
//       b.Model<StorageModel>();
//       b.ConfigRecord<ResourcesJson>();
//       b.Signal<SellResourceSignal>();
//       b.Commands<SellResourceSignal, SellResourceCommand>();   // .InSequence() to chain
//   }
//
// tests/harness/RecipeTest.cpp shows the matching test: boot, signal, advance, assert on the
// model and on the document on disk. tests/core/contexts/CataloguesTest.cpp checks that no two
// records share a name or a preload slot, and that every configuration record is in its catalogue.

// What each subsystem adds to the game context and the start-up chains. Subsystems register
// here, once, in the documented order (see game/GameSubsystems.cpp); the game context applies the
// sections in the order Models, Signals, Controllers, Commands.
class GameBindings {
public:
    using Apply = std::function<void(engine::di::Context&)>;

    // A save record type, so the start-up preload reads its document and parses it as that
    // record. The slot orders the preload (the documented order of the shipped records); a new
    // record may leave it out and is read after them.
    template <class T>
    void SaveRecord(int preloadSlot = SaveRecordCatalogue::kAfterTheRest) {
        _saveRecords.push_back({SaveCodec::Of<T>().name, preloadSlot});
        _records.push_back([preloadSlot](engine::di::Context& c) { c.Get<SaveRecordCatalogue>().Register<T>(preloadSlot); });
    }
    // A configuration record type of a preloaded document (TName names it, TItem is its records).
    template <class TName, class TItem = TName>
    void ConfigRecord() {
        _configRecords.push_back(NameOf<TName>());
        _records.push_back([](engine::di::Context& c) { c.Get<LocalConfigsService>().Catalogue().Register<TName, TItem>(); });
    }
    // A model: a lazy singleton every context sees (Impl when T is an interface).
    template <class T, class Impl = T>
    void Model() {
        _modelNames.push_back(NameOf<T>());
        _models.push_back([](engine::di::Context& c) { c.Bind<T>().CrossContext().template ToSingleton<Impl>(); });
    }
    // A signal: one instance every context sees.
    template <class S>
    void Signal() {
        _signalNames.push_back(NameOf<S>());
        _signals.push_back([](engine::di::Context& c) { c.Bind<S>().CrossContext().ToSingleton(); });
    }
    // A signal only the game context itself sees.
    template <class S>
    void LocalSignal() {
        _signalNames.push_back(NameOf<S>());
        _signals.push_back([](engine::di::Context& c) { c.Bind<S>().ToSingleton(); });
    }
    // A component already among the loaded scene objects.
    template <class T>
    void Controller() {
        _controllerNames.push_back(NameOf<T>());
        _controllers.push_back([](engine::di::Context& c) { c.Bind<T>().CrossContext().ToExistingSceneObject(); });
    }
    // How a signal's command list runs; Commands<S, C...>() runs them at once unless told
    // .InSequence() (each waits for the previous one to release itself).
    class CommandsOptions {
    public:
        explicit CommandsOptions(std::shared_ptr<bool> inSequence) : _inSequence(std::move(inSequence)) {}
        CommandsOptions& InSequence() {
            *_inSequence = true;
            return *this;
        }

    private:
        std::shared_ptr<bool> _inSequence;
    };

    // A command list run by a signal, in binding order.
    template <class S, class... Cs>
    CommandsOptions Commands() {
        auto inSequence = std::make_shared<bool>(false);
        _commandLists.push_back({NameOf<S>(), {NameOf<Cs>()...}, inSequence});
        _commands.push_back([inSequence](engine::di::Context& c) {
            auto list = c.Commands().Bind(c.Get<S>());
            (list.template To<Cs>(), ...);
            if (*inSequence) list.InSequence();
        });
        return CommandsOptions(inSequence);
    }
    // The command of one step of the game start sequence.
    template <class C>
    void StartStep(eGameStartStep step) {
        _startSteps[static_cast<std::size_t>(step)] = [](ListOf<GameContextStartSignal>& list) { list.template To<C>(); };
        _startStepNames[static_cast<std::size_t>(step)] = NameOf<C>();
    }
    template <class C>
    void LoaderStep(eLoaderStartStep step) {
        _loaderSteps[static_cast<std::size_t>(step)] = [](ListOf<LoaderContextStartSignal>& list) { list.template To<C>(); };
        _loaderStepNames[static_cast<std::size_t>(step)] = NameOf<C>();
    }
    // A binding made at the end of the start sequence (by LateBindingsCommand).
    template <class S, class C>
    void LateBinding() {
        _lateBindingNames.push_back({NameOf<S>(), NameOf<C>()});
        _late.push_back([](engine::di::Context& c) { c.Commands().Bind(c.Get<S>()).template To<C>(); });
    }

    // An asset-configuration class that documents under "Configs" may name.
    template <AssetConfigClass T>
    void AssetConfig() {
        _assetConfigs.push_back([](AssetConfigRegistry& r) { r.Register<T>(); });
    }
    void ApplyAssetConfigs(AssetConfigRegistry& registry) const {
        for (const auto& add : _assetConfigs) add(registry);
    }

    // Each section logs and skips a binding that cannot be made, so one bad entry does not
    // stop the game from booting.
    void ApplyGameContext(engine::di::Context& context) const;
    void ApplyLoaderChain(engine::di::Context& context) const;
    void ApplyLateBindings(engine::di::Context& context) const;

    // The record names declared so far, in declaration order.
    struct DeclaredSaveRecord {
        std::string name;
        int preloadSlot;
    };
    const std::vector<DeclaredSaveRecord>& SaveRecords() const { return _saveRecords; }
    const std::vector<std::string>& ConfigRecords() const { return _configRecords; }

    // What the game context binds, by class name, in declaration order: a readable copy of the
    // wiring, so a test can hold it against the documented tables.
    struct DeclaredCommandList {
        std::string signal;
        std::vector<std::string> commands;
        std::shared_ptr<bool> inSequence;
        bool InSequence() const { return *inSequence; }
    };
    const std::vector<std::string>& ModelNames() const { return _modelNames; }
    const std::vector<std::string>& SignalNames() const { return _signalNames; }
    const std::vector<std::string>& ControllerNames() const { return _controllerNames; }
    const std::vector<DeclaredCommandList>& CommandLists() const { return _commandLists; }
    const std::vector<std::pair<std::string, std::string>>& LateBindingNames() const { return _lateBindingNames; }

    bool HasStartStep(eGameStartStep step) const { return static_cast<bool>(_startSteps[static_cast<std::size_t>(step)]); }
    // The class name of the command in that step; empty when no subsystem filled it.
    const std::string& StartStepCommand(eGameStartStep step) const { return _startStepNames[static_cast<std::size_t>(step)]; }
    const std::string& LoaderStepCommand(eLoaderStartStep step) const {
        return _loaderStepNames[static_cast<std::size_t>(step)];
    }

private:
    // One copy per type, copied from: moving a fresh temporary string here trips a false
    // out-of-bounds warning of GCC 12 at -O2.
    template <class T>
    static const std::string& NameOf() {
        static const std::string name = engine::di::TypeName<T>();
        return name;
    }

    template <class S>
    using ListOf = engine::di::CommandBinder::List<S>;

    std::vector<DeclaredSaveRecord> _saveRecords;
    std::vector<std::string> _configRecords;
    std::vector<std::string> _modelNames, _signalNames, _controllerNames;
    std::vector<DeclaredCommandList> _commandLists;
    std::vector<std::pair<std::string, std::string>> _lateBindingNames;
    std::vector<Apply> _records, _models, _signals, _controllers, _commands, _late;
    std::vector<std::function<void(AssetConfigRegistry&)>> _assetConfigs;
    std::array<std::function<void(ListOf<GameContextStartSignal>&)>, EnumInfo<eGameStartStep>::kCount> _startSteps{};
    std::array<std::function<void(ListOf<LoaderContextStartSignal>&)>, EnumInfo<eLoaderStartStep>::kCount> _loaderSteps{};
    std::array<std::string, EnumInfo<eGameStartStep>::kCount> _startStepNames{};
    std::array<std::string, EnumInfo<eLoaderStartStep>::kCount> _loaderStepNames{};
};

}  // namespace campfire
