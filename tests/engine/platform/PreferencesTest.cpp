/*
 * Checks a typed key and value store kept in a JSON file. Values are set in memory and reach the
 * disk on Save or when the object is destroyed, so the tests close one instance in an inner scope
 * and read the file back through a new one. Broken files are moved aside and the store starts
 * empty, and a failed save keeps its changes for the next attempt.
 */
#include "engine/platform/Preferences.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "engine/platform/FileSystem.h"
#include "tests/support/LogCapture.h"
#include "tests/engine/platform/ScratchFolder.h"

namespace engine::platform {
namespace {

namespace fs = std::filesystem;
using engine::log::Level;
using testsupport::LogCapture;
using testing::ScratchFolder;

class PreferencesTest : public ::testing::Test {
protected:
    ScratchFolder dir;
    // Built from dir, so it must stay declared after it: members are initialised in order of
    // declaration.
    fs::path file = dir / "prefs.json";
};

TEST_F(PreferencesTest, ValuesPersistAcrossInstancesWithTheirTypes) {
    {
        Preferences prefs(file);
        EXPECT_FALSE(FileSystem::Exists(file));  // nothing written before a change
        prefs.SetInt("FirstStart", 1);
        // The lowest int is written as a subtraction because 2147483648 does not fit an int, so
        // negating it would not give an int literal.
        prefs.SetInt("negative", -2147483647 - 1);
        prefs.SetFloat("volume", 0.1f);
        prefs.SetString("traffic_type", "organic \xF0\x9F\x8C\xB2");
        prefs.SetString("empty", "");
        prefs.SetInt("gone", 5);
        prefs.DeleteKey("gone");
        ASSERT_TRUE(prefs.Save());
    }
    Preferences prefs(file);
    EXPECT_EQ(prefs.GetInt("FirstStart"), 1);
    EXPECT_EQ(prefs.GetInt("negative"), -2147483647 - 1);
    EXPECT_EQ(prefs.GetFloat("volume"), 0.1f);  // exact, not just close
    EXPECT_EQ(prefs.GetString("traffic_type"), "organic \xF0\x9F\x8C\xB2");
    EXPECT_TRUE(prefs.HasKey("empty"));
    // A stored empty string is a value, so the default must not take its place.
    EXPECT_EQ(prefs.GetString("empty", "default"), "");
    EXPECT_FALSE(prefs.HasKey("gone"));

    // A getter of another type answers its default.
    EXPECT_EQ(prefs.GetFloat("FirstStart", -1.f), -1.f);
    // Nothing is converted between types: the float 0.1 is not cut to 0, and the default 7 comes
    // back.
    EXPECT_EQ(prefs.GetInt("volume", 7), 7);
    EXPECT_EQ(prefs.GetString("FirstStart", "none"), "none");
    EXPECT_EQ(prefs.GetInt("missing", 42), 42);
}

TEST_F(PreferencesTest, SettingAnotherTypeReplacesTheValue) {
    Preferences prefs(file);
    prefs.SetInt("key", 3);
    prefs.SetString("key", "three");
    // The integer must be gone, not hidden behind the string, so one key holds one type at a time.
    EXPECT_EQ(prefs.GetInt("key", -1), -1);
    EXPECT_EQ(prefs.GetString("key"), "three");
}

TEST_F(PreferencesTest, PendingChangesAreWrittenOnDestructionAndDeletionsPersist) {
    {
        Preferences prefs(file);
        prefs.SetInt("consent_confirm", 1);
        prefs.SetInt("game_time", 125);
    }
    {
        Preferences prefs(file);
        EXPECT_EQ(prefs.GetInt("game_time"), 125);
        // No Save follows; the deletion has to count as a pending change and be written when the
        // scope ends.
        prefs.DeleteKey("consent_confirm");
    }
    Preferences prefs(file);
    EXPECT_FALSE(prefs.HasKey("consent_confirm"));
    EXPECT_TRUE(prefs.HasKey("game_time"));
}

TEST_F(PreferencesTest, NonFiniteFloatDoesNotBreakTheFile) {
    {
        Preferences prefs(file);
        // JSON has no number for NaN, so it needs a form of its own in the file. Written as a bare
        // number it would make the whole file unreadable and lose "kept" too.
        prefs.SetFloat("nan", std::nanf(""));
        prefs.SetInt("kept", 9);
    }
    LogCapture log;
    Preferences prefs(file);
    EXPECT_TRUE(std::isnan(prefs.GetFloat("nan")));
    EXPECT_EQ(prefs.GetInt("kept"), 9);
    EXPECT_EQ(log.Count(Level::Warning), 0);
}

TEST_F(PreferencesTest, BrokenFileIsMovedAsideAndStoreStartsEmpty) {
    // A good file is an object in which each key holds an object with exactly one known type name
    // and a fitting value. The entries break this at different depths, from no JSON at all to
    // 99999999999, which is too large for a 32-bit int.
    const char* broken[] = {
        "",
        "not json",
        "{\"a\": {\"int\": 1}",  // cut short
        "[1, 2]",
        "{\"a\": 5}",
        "{\"a\": {\"int\": \"x\"}}",
        "{\"a\": {\"int\": 1.5}}",
        "{\"a\": {\"int\": 99999999999}}",
        "{\"a\": {\"int\": 1, \"float\": 2}}",
        "{\"a\": {\"colour\": 1}}",
        "{\"a\": {\"string\": 3}}",
    };
    for (const char* bytes : broken) {
        SCOPED_TRACE(bytes);
        // Clears the copy from the round before; otherwise the new one would get a numbered name
        // and the byte check below would read the old one.
        fs::remove(fs::path(file.string() + ".bad"));
        {
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out << bytes;
        }
        LogCapture log;
        {
            Preferences prefs(file);
            EXPECT_EQ(log.Count(Level::Warning, "prefs.json"), 2);  // why it is broken, and the move
            EXPECT_FALSE(prefs.HasKey("a"));
            EXPECT_EQ(FileSystem::ReadWholeFile(file.string() + ".bad"), bytes);
            EXPECT_FALSE(FileSystem::Exists(file));
            // The broken file has left its place, so this change is saved under the normal name
            // when the scope ends.
            prefs.SetInt("after", 1);
        }
        Preferences reread(file);
        EXPECT_EQ(reread.GetInt("after"), 1);
    }
}

TEST_F(PreferencesTest, FailedSaveKeepsChangesPendingAndRetries) {
    testsupport::ExpectLog(R"(FILES :: cannot create folder '.*': Not a directory)");
    {
        // The inner scope closes the stream, so the plain file is complete before it blocks the
        // folder path.
        std::ofstream out(dir / "blocker");
        out << "a file where the folder should be";
    }
    const fs::path blocked = dir / "blocker" / "prefs.json";
    LogCapture log;
    {
        Preferences prefs(blocked);
        prefs.SetInt("FirstStart", 1);
        EXPECT_FALSE(prefs.Save());
        EXPECT_GE(log.Count(Level::Error, "prefs.json"), 1);
        EXPECT_EQ(prefs.GetInt("FirstStart"), 1);

        fs::remove(dir / "blocker");
        // Nothing was set since the failed attempt, so this writes the file just because the
        // change was still marked as pending.
        EXPECT_TRUE(prefs.Save());
    }
    Preferences prefs(blocked);
    EXPECT_EQ(prefs.GetInt("FirstStart"), 1);
}

}  // namespace
}  // namespace engine::platform
