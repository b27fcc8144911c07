/*
 * Gives a test its own empty folder on disk for as long as the object lives, under a name built
 * from the test, the process and a counter.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace testsupport {

// A fresh folder per test under CAMPFIRE_TEST_TMP (set by ctest) or the system temp folder,
// removed again when the test ends.
class ScratchFolder {
public:
    ScratchFolder() {
        const char* env = std::getenv("CAMPFIRE_TEST_TMP");
        std::filesystem::path base = (env != nullptr && *env != '\0') ? std::filesystem::path(env)
                                                                       : std::filesystem::temp_directory_path();
        // Null when no test is running, hence the plain fallback name.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info != nullptr ? std::string(info->test_suite_name()) + "." + info->name() : "scratch";
        // Parameterized test names hold slashes, which would nest folders: "A/B.C/0" becomes
        // "A_B.C_0".
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        static std::atomic<int> counter{0};
        // The process id keeps parallel runs apart, the counter several folders within one
        // process.
        _path = base / (name + "." + std::to_string(::getpid()) + "." + std::to_string(counter++));
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~ScratchFolder() {
        // The error code overloads keep a failed clean-up from throwing out of the destructor.
        std::error_code ec;
        // A test may have made the folder read-only, which would block removing its contents.
        std::filesystem::permissions(_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(_path, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& child) const { return _path / child; }

private:
    std::filesystem::path _path;
};

}  // namespace testsupport
