#include <gtest/gtest.h>

#include "tests/support/LogWatch.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    testsupport::LogWatch::Install();
    return RUN_ALL_TESTS();
}
