/*
 * Gives the configuration tests sample records and a content folder to read them from. A record
 * names its document in kCustomName and fills itself in ReadFields, so a test can write JSON text
 * with ContentFolder and compare typed values.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchFolder.h"
#include "base/enums/eResourceItem.h"
#include "base/json/JsonFieldReader.h"
#include "base/json/TryEnum.h"
#include "base/json/TryFloatArray.h"
#include "base/json/TryInt.h"
#include "base/json/TryIntArray.h"

namespace campfire::config_testing {

using ::testsupport::ScratchFolder;

using LogCapture = ::testsupport::LogCapture;

// Records shaped like the game's: numbers as text, enums by name, lists as "1;2;3".
struct SampleResourceJson {
    static constexpr std::string_view kCustomName = "Resources";

    // The defaults of Level, Price and Title are not zero or empty, so a field the reader left
    // alone can be told from one read as 0 or "".
    eResourceItem Type = eResourceItem::Undefined;
    std::int32_t Level = 7;
    double Price = 1.5;
    std::vector<std::int32_t> Weights;
    std::string Title = "none";

    // Type, Level and Weights go through converters that know their text forms; Price and Title
    // are read directly.
    void ReadFields(JsonFieldReader& r) {
        r.ReadWith<TryEnum<eResourceItem>>("Type", Type);
        r.ReadWith<TryInt>("Level", Level);
        r.Read("Price", Price);
        r.ReadWith<TryIntArray>("Weights", Weights);
        r.Read("Title", Title);
    }
    // Compares member by member, with Price exact and Weights by length and elements.
    bool operator==(const SampleResourceJson&) const = default;
};

struct SampleDepositJson {
    static constexpr std::string_view kCustomName = "MapDataDeposites_";
    std::int32_t Id = -1;
    void ReadFields(JsonFieldReader& r) { r.ReadWith<TryInt>("Id", Id); }
};

// Two record classes that share one document name.
struct SampleObservatoryUpgradesJson {
    static constexpr std::string_view kCustomName = "Observatory";
    std::int32_t Level = 0;
    void ReadFields(JsonFieldReader& r) { r.ReadWith<TryInt>("Level", Level); }
};
struct SampleObservatoryJson {
    static constexpr std::string_view kCustomName = "Observatory";
    std::vector<float> UpgradeTime;
    void ReadFields(JsonFieldReader& r) { r.ReadWith<TryFloatArray>("UpgradeTime", UpgradeTime); }
};

// A content root of its own per test.
class ContentFolder {
public:
    const std::filesystem::path& Root() const { return _folder.Path(); }

    // Writes "<folder>/<name>.json".
    void Write(std::string_view folder, std::string_view name, std::string_view text) const {
        const auto dir = _folder.Path() / std::string(folder);
        // Does nothing when the folder exists, so several files can go into one.
        std::filesystem::create_directories(dir);
        // Binary mode keeps the text byte for byte on each platform, and trunc replaces an earlier
        // file of the same name. The stream closes on return, so a reader can open the file
        // straight away.
        std::ofstream out(dir / (std::string(name) + ".json"), std::ios::binary | std::ios::trunc);
        out << text;
    }
    void WriteJson(std::string_view name, std::string_view text) const { Write("Json", name, text); }
    void Remove(std::string_view folder, std::string_view name) const {
        // Removing a file that does not exist is not an error; it just returns false.
        std::filesystem::remove(_folder.Path() / std::string(folder) / (std::string(name) + ".json"));
    }

private:
    ScratchFolder _folder;
};

}  // namespace campfire::config_testing
