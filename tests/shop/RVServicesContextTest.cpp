/*
 * Checks which IRVService the injector hands out once the rewarded services context has been
 * added: the local one when nothing is bound, otherwise the one already there. A stub service with
 * its own context plays the earlier binding, so the order in which contexts are added decides each
 * result. The last test creates the root context by name through the component registry.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/ComponentFields.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/di/Context.h"
#include "engine/di/ContextRoot.h"
#include "shop/rewarded/RewardedComponents.h"
#include "tests/shop/RewardedFixture.h"

namespace campfire::test {
namespace {

// Stands for an SDK-backed service bound by its own module.
class OtherRVService final : public IRVService {
public:
    engine::Event<>& OnSdkReady() override { return _ready; }
    engine::Event<RVLoadInfo>& OnRewardedLoad() override { return _load; }
    engine::Event<RVDisplayInfo>& OnRewardedDisplay() override { return _display; }
    engine::Event<RVRevenueInfo>& OnRevenueDisplay() override { return _revenue; }
    // The calls do nothing and no callback is ever run; the tests look only at the type of this
    // service.
    void Init() override {}
    void ShowDebugger() override {}
    void LoadRewarded(const std::string&, LoadCallback) override {}
    void ShowRewarded(const std::string&, const std::string&, DisplayCallback) override {}
    bool IsRewardedReady(const std::string&) override { return false; }

private:
    engine::Event<> _ready;
    engine::Event<RVLoadInfo> _load;
    engine::Event<RVDisplayInfo> _display;
    engine::Event<RVRevenueInfo> _revenue;
};

class OtherRVContext final : public engine::di::Context {
public:
    using Context::Context;

protected:
    // The cross-context binding is what lets a different context find this service, and the
    // singleton gives each of them the same instance.
    void MapBindings() override { Bind<IRVService>().CrossContext().ToSingleton<OtherRVService>(); }
};

class OtherRVRootContext final : public engine::di::ContextRoot<OtherRVContext> {};

using RVServicesContextTest = RewardedFixture;

TEST_F(RVServicesContextTest, BindsTheLocalServiceWhenNothingIsBound) {
    // Makes sure that the service found below comes from the added context and not from the
    // fixture.
    EXPECT_FALSE(rt.Injection().Has<IRVService>());
    AddContext();
    EXPECT_NE(dynamic_cast<LocalRVService*>(&Service()), nullptr);
}

TEST_F(RVServicesContextTest, KeepsAServiceBoundBeforeIt) {
    // Added before AddContext on purpose: the binding has to exist by the time the services
    // context looks for one.
    rt.Scenes().CreateObject("Other").AddComponent<OtherRVRootContext>();
    AddContext();
    EXPECT_NE(dynamic_cast<OtherRVService*>(&Service()), nullptr);
}

TEST_F(RVServicesContextTest, SecondContextKeepsTheFirstInstanceAndItsSubscribers) {
    AddContext();
    IRVService& first = Service();
    int ready = 0;
    // Subscribed before the second context is added, so the count also shows that the subscriber
    // outlives it. A result of 0 would mean a lost subscriber, 2 a signal sent twice.
    auto heardSdkReady = first.OnSdkReady().Subscribe([&] { ++ready; });
    AddContext();
    EXPECT_EQ(&Service(), &first);
    BindRunner();
    Service().Init();
    Tick();
    EXPECT_EQ(ready, 1);
}

TEST_F(RVServicesContextTest, RootContextIsRegisteredForTemplates) {
    engine::ComponentRegistry registry;
    RegisterRewardedComponents(registry);
    ASSERT_TRUE(registry.Has("RVServicesRootContext"));
    std::vector<engine::ComponentFields::Fixup> fixups;
    // An empty JSON object: the component must be creatable without any fields set.
    const engine::ComponentFields fields(nlohmann::json::object(), "test", fixups);
    auto component = registry.Create("RVServicesRootContext", fields);
    EXPECT_NE(dynamic_cast<RVServicesRootContext*>(component.get()), nullptr);
}

}  // namespace
}  // namespace campfire::test
