/*
 * Checks that the user id and the server id share one device identifier kept in the data folder.
 * It must survive a new service on the same folder, differ between folders, and be replaced when
 * the kept file holds something malformed.
 */
#include "core/ids/UniqIdsProviderService.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/DeviceId.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/LogWatch.h"

namespace {

using campfire::UniqIdsProviderService;
using engine::platform::DeviceId;

TEST(UniqIdsProviderService, BothIdsCarryOneDeviceIdThatStaysAcrossRuns) {
    testsupport::ScratchFolder data;
    const UniqIdsProviderService first(data.Path());
    const std::string user = first.UnicUserID();
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. The prefix is five characters long, hence the substr below.
    ASSERT_EQ(user.rfind("user_", 0), 0u);
    const std::string id = user.substr(5);
    EXPECT_TRUE(DeviceId::IsWellFormed(id)) << id;
    EXPECT_EQ(first.UnicServerID(), "server_" + id);
    EXPECT_EQ(UniqIdsProviderService(data.Path()).UnicUserID(), user) << "the next run reads the kept one";

    testsupport::ScratchFolder other;
    EXPECT_NE(UniqIdsProviderService(other.Path()).UnicUserID(), user) << "another install, another id";
}

TEST(UniqIdsProviderService, AKeptValueThatIsNoIdentifierIsReplaced) {
    testsupport::ExpectLog(R"(DEVICE :: '.*' holds no device identifier)");
    // In turn: empty, too short, upper-case digits, and a good value spoilt by a trailing line
    // break.
    for (const char* kept : {"", "short", "0123456789ABCDEF0123456789ABCDEF", "0123456789abcdef0123456789abcdef\n"}) {
        testsupport::ScratchFolder data;
        std::ofstream(data / "device_id", std::ios::binary) << kept;
        const std::string id = UniqIdsProviderService(data.Path()).UnicServerID().substr(7);
        EXPECT_TRUE(DeviceId::IsWellFormed(id)) << kept;
        // Reading again gives the same id, so the replacement was stored and not made up for one
        // call.
        EXPECT_EQ(DeviceId::Get(data.Path()), id) << kept;
    }
}

}  // namespace
