#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/LogWatch.h"

int main(int argc, char** argv) {
    // Nothing a test runs probes beyond this machine, whatever a content document names; the
    // programs a test starts inherit it.
    setenv("CAMPFIRE_LOOPBACK_ONLY", "1", 1);
    ::testing::InitGoogleTest(&argc, argv);
    testsupport::LogWatch::Install();
    return RUN_ALL_TESTS();
}
