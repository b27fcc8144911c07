/*
 * Writes configuration files into a scratch folder and checks what the services make of them.
 * ConfigsProviderService reads the Configs folder once, when it is created, and uses a registry to
 * turn the "class" field of a file into an object; later queries answer from that list. Files
 * therefore have to be written before the service is made, and captured log lines tell which of
 * them were left out. The remaining tests cover the context root that shares one
 * LocalConfigsService, and the scheduler a GlobalConfig keeps.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/configs/AssetConfigRegistry.h"
#include "core/configs/ConfigComponents.h"
#include "core/configs/ConfigsProviderService.h"
#include "core/configs/GlobalConfig.h"
#include "core/configs/LocalConfigsRootContext.h"
#include "core/configs/LocalConfigsService.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/di/ProcessRoot.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/ThreadPool.h"
#include "engine/scene/SceneManager.h"
#include "tests/core/configs/ConfigTestSupport.h"
#include "tests/support/LogWatch.h"

namespace campfire {
namespace {

using engine::log::Level;
using config_testing::ContentFolder;
using config_testing::LogCapture;
using config_testing::SampleResourceJson;

// Not part of the standard registry, so a test has to register it before a file can name it.
class DeveloperConfig : public GlobalConfig {
public:
    std::string Owner;
    void ReadFields(JsonFieldReader& r) {
        // Without this call the base fields would not be read, and DisableTutorial would stay
        // false in a file that sets it.
        GlobalConfig::ReadFields(r);
        r.Read("Owner", Owner);
    }
};

class ConfigsProviderServiceTest : public ::testing::Test {
protected:
    // Has to come before assets, whose initializer takes the folder's root; members are built in
    // the order of declaration.
    ContentFolder content;
    LogCapture logs;
    engine::Assets assets{content.Root()};
};

TEST_F(ConfigsProviderServiceTest, ServesTheFirstConfigurationOfAClassInFileNameOrder) {
    testsupport::ExpectLog(R"(CONFIGS :: asset configuration "Configs/notes\.json" cannot be read: \[json\.exception\.parse_error\.\d+\] parse error at line \d+, column \d+: syntax error while parsing value - invalid literal)");
    // Written before a_Global on purpose: the order of the list must come from the file names, not
    // from the order of creation.
    content.Write("Configs", "b_Global", R"({"class": "GlobalConfig", "DisableTutorial": true, "FakeOfflineTime": 3600})");
    content.Write("Configs", "a_Global", R"({"class": "GlobalConfig", "DisableDialogs": true})");
    // Write adds ".json" to the name, so this file is read like the others. Its text is no valid
    // JSON, which gives the log line expected above and keeps it out of the list.
    content.Write("Configs", "notes", "not read: wrong extension");

    const ConfigsProviderService service(assets, AssetConfigRegistry::Standard());
    ASSERT_EQ(service.AvailableConfigs().size(), 2u);
    const GlobalConfig* global = service.GetGlobalConfig();
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(global->Name, "a_Global");
    EXPECT_TRUE(global->DisableDialogs);
    // The first file wins as a whole: the true that b_Global sets is not merged in.
    EXPECT_FALSE(global->DisableTutorial);
    EXPECT_EQ(service.AvailableConfigs()[1]->Name, "b_Global");
    // The cast is valid because b_Global names GlobalConfig as its class.
    EXPECT_EQ(static_cast<const GlobalConfig&>(*service.AvailableConfigs()[1]).FakeOfflineTime, 3600);
}

TEST_F(ConfigsProviderServiceTest, ADerivedClassAnswersForItsBase) {
    content.Write("Configs", "Dev", R"({"class": "DeveloperConfig", "Owner": "qa", "DisableTutorial": true})");
    AssetConfigRegistry registry = AssetConfigRegistry::Standard();
    // Left out, the name in the file would count as unknown and the file would be skipped, like
    // CameraConfig in the next test.
    registry.Register<DeveloperConfig>();

    const ConfigsProviderService service(assets, registry);
    // The lookup asks for the base class; the cast succeeds just when the object behind it was
    // really built as the derived one.
    const auto* dev = dynamic_cast<const DeveloperConfig*>(service.GetGlobalConfig());
    ASSERT_NE(dev, nullptr);
    EXPECT_EQ(dev->Owner, "qa");
    EXPECT_TRUE(dev->DisableTutorial);
}

TEST_F(ConfigsProviderServiceTest, BrokenOrUnknownConfigurationsAreLeftOutWithALogLine) {
    struct Case {
        const char* file;
        const char* text;
        Level level;
    };
    const Case cases[] = {
        {"1_malformed", R"({"class": "GlobalConfig",)", Level::Error},
        {"2_array", R"([{"class": "GlobalConfig"}])", Level::Error},
        {"3_no_class", R"({"DisableTutorial": true})", Level::Error},
        {"4_class_number", R"({"class": 7})", Level::Error},
        {"5_unknown", R"({"class": "CameraConfig"})", Level::Warning},
    };
    for (const auto& c : cases) content.Write("Configs", c.file, c.text);
    // A bad field costs that field alone: the text "yes" is no bool, yet the file stays in the
    // list and its other value is read.
    content.Write("Configs", "9_good", R"({"class": "GlobalConfig", "DisableTutorial": "yes", "FakeOfflineTime": 5})");

    const ConfigsProviderService service(assets, AssetConfigRegistry::Standard());
    // One line per file at the given level, found by its path, so a file reported twice would fail
    // as well.
    for (const auto& c : cases) EXPECT_EQ(logs.Count(c.level, std::string("Configs/") + c.file), 1) << c.file;
    // Just the malformed file fails in the parser. The array and the files with a missing or
    // numeric class are valid JSON, refused later for their shape.
    EXPECT_EQ(logs.Count(Level::Error, "parse error"), 1);
    EXPECT_EQ(logs.Count(Level::Warning, "unknown class \"CameraConfig\""), 1);
    EXPECT_EQ(logs.Count(Level::Error, "9_good.DisableTutorial"), 1);
    ASSERT_EQ(service.AvailableConfigs().size(), 1u);
    const GlobalConfig* global = service.GetGlobalConfig();
    ASSERT_NE(global, nullptr);
    EXPECT_FALSE(global->DisableTutorial) << "a wrong-typed field keeps its value";
    EXPECT_EQ(global->FakeOfflineTime, 5);
}

TEST_F(ConfigsProviderServiceTest, NoConfigurationGivesNullAndTheListIsReadOnlyAtCreation) {
    // The Configs folder does not exist at this point, which must count as an empty list and not
    // as a problem worth logging.
    const ConfigsProviderService service(assets, AssetConfigRegistry::Standard());
    EXPECT_EQ(service.GetGlobalConfig(), nullptr);
    content.Write("Configs", "Global", R"({"class": "GlobalConfig"})");
    EXPECT_EQ(service.GetGlobalConfig(), nullptr);
    EXPECT_EQ(logs.Count(Level::Error) + logs.Count(Level::Warning), 0);
}

TEST(LocalConfigsRootContextTest, TheModuleRootBindsOneServiceForEveryContextOfTheProcess) {
    ContentFolder content;
    content.WriteJson("Resources", R"([{"Level": 9}])");
    content.Write("Configs", "Global", R"({"class": "GlobalConfig", "DisableDialogs": true})");
    engine::Runtime rt(engine::RuntimeOptions{.contentRoot = content.Root(), .seed = 1, .workerThreads = 1});

    RegisterConfigComponents(rt.Components());
    EXPECT_TRUE(rt.Components().Has("LocalConfigsRootContext"));

    // Registering the component type binds nothing yet; the service appears once the component is
    // added to an object.
    EXPECT_EQ(rt.Injection().TryGet<LocalConfigsService>(), nullptr);
    auto& holder = rt.Scenes().CreateObject("LocalConfigs");
    holder.AddComponent<LocalConfigsRootContext>();
    // No tick lies between adding the root and this lookup, so the binding has to be made during
    // AddComponent.
    auto* service = rt.Injection().TryGet<LocalConfigsService>();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(rt.Injection().TryGet<LocalConfigsService>(), service);
    // The value 9 can come just from the file, since the record's own default is 7.
    EXPECT_EQ(service->GetConfigFirstItem<SampleResourceJson>().Level, 9);

    // Made from an injector as the main context binds it.
    const ConfigsProviderService provider(rt.Injection());
    ASSERT_NE(provider.GetGlobalConfig(), nullptr);
    EXPECT_TRUE(provider.GetGlobalConfig()->DisableDialogs);
}

}  // namespace
}  // namespace campfire

namespace campfire {
namespace {

TEST(GlobalConfigTest, TheMainThreadSchedulerIsCapturedOnFirstUseAndRunsWorkOnTheMainThread) {
    engine::Runtime first(engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1});
    engine::Runtime second(engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 2});
    const GlobalConfig config;
    // The config keeps a reference into this runtime, so the runtime has to outlive each use of
    // the scheduler.
    auto& scheduler = config.MainThreadScheduler(first);
    EXPECT_EQ(&scheduler, &first.MainThread());
    EXPECT_EQ(&config.MainThreadScheduler(second), &scheduler) << "kept from the first use";

    int ran = 0;
    // Wait covers the worker's job, which merely posts the inner function. That one stays queued
    // until the main thread ticks, so the counter is still 0 after this line, and it needs no lock
    // because just the main thread changes it.
    first.Workers().Submit([&] { scheduler.Post([&] { ++ran; }); }).Wait();
    EXPECT_EQ(ran, 0);
    first.Tick(16667);
    EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace campfire
