/*
 * Keeps a typed key-value map in memory and mirrors it to one JSON file. The constructor fills the
 * map through Load, setters and deletions change it and raise `_dirty`, and Save writes the whole
 * map back and lowers the flag once the write has succeeded. The public operations that touch the
 * map take `_mutex`, which is not recursive, so none of them may call another while holding it.
 * Load takes no lock and is called only from the constructor, before another thread can know the
 * object.
 */
#include "engine/platform/Preferences.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/BoundedJsonParser.h"
#include "engine/log/Log.h"
#include "engine/platform/FileSystem.h"

namespace engine::platform {
namespace {

// On disk every entry names its type, so an int stays an int across runs:
// { "FirstStart": { "int": 1 }, "volume": { "float": 0.5 }, "traffic_type": { "string": "organic" } }
constexpr const char* kIntTag = "int";
// The tags are part of the file format: after renaming one, Load would meet an unknown tag in
// files written earlier and drop the whole store, not just that entry.
constexpr const char* kFloatTag = "float";
constexpr const char* kStringTag = "string";

}  // namespace

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) { Load(); }

// The result is not looked at: a write that fails here is logged by Save, and the pending changes
// end with the object.
Preferences::~Preferences() { Save(); }

void Preferences::Load() {
    std::optional<std::string> bytes = FileSystem::ReadWholeFile(_file);
    if (!bytes) return;  // first run: nothing stored yet

    // Common exit for a malformed document. Entries read before the bad one are already in
    // `_values`, so they are cleared too and the store is never half loaded. `_dirty` stays false,
    // so no new file is written until something changes.
    auto broken = [this](std::string_view why) {
        engine::log::Warning("PREFS :: '" + _file.string() + "' is broken (" + std::string(why) +
                             "); starting with empty preferences");
        FileSystem::MoveAside(_file, ".bad");
        _values.clear();
    };

    nlohmann::json doc;
    std::string error;
    if (!BoundedJsonParser::Parse(*bytes, doc, error)) return broken("not JSON: " + error);
    if (!doc.is_object()) return broken("not an object");

    for (const auto& [key, entry] : doc.items()) {
        // Exactly one member is required because the member's name is the type: { "int": 1,
        // "float": 2 } would leave the type open, and {} has none.
        if (!entry.is_object() || entry.size() != 1) return broken("entry '" + key + "' has no single typed value");
        const auto only = entry.begin();
        const std::string& tag = only.key();
        const nlohmann::json& value = only.value();
        if (tag == kIntTag) {
            if (!value.is_number_integer()) return broken("entry '" + key + "' is not an integer");
            constexpr std::int64_t lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
            // A value held as unsigned is compared as unsigned, before any signed conversion.
            // Otherwise 18446744073709551615 would turn into -1 and pass as an int; here it
            // exceeds 2147483647 and is refused. Negative numbers take the signed branch, which
            // checks both ends.
            const bool fits = value.is_number_unsigned() ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(hi)
                                                         : value.get<std::int64_t>() >= lo && value.get<std::int64_t>() <= hi;
            if (!fits) return broken("entry '" + key + "' is out of range");
            _values.emplace(key, static_cast<int>(value.get<std::int64_t>()));
        } else if (tag == kFloatTag) {
            // Non-finite floats are written as null by the JSON writer; read them back as NaN.
            if (value.is_null()) {
                _values.emplace(key, std::numeric_limits<float>::quiet_NaN());
            } else if (value.is_number()) {
                // Integers count as numbers here, so { "float": 2 } loads as 2.0f and keeps the
                // float type.
                _values.emplace(key, static_cast<float>(value.get<double>()));
            } else {
                return broken("entry '" + key + "' is not a number");
            }
        } else if (tag == kStringTag) {
            if (!value.is_string()) return broken("entry '" + key + "' is not a text");
            _values.emplace(key, value.get<std::string>());
        } else {
            return broken("entry '" + key + "' has the unknown type '" + tag + "'");
        }
    }
}

bool Preferences::Save() {
    // Held through the file write as well, so a Set cannot slip in between building the text and
    // clearing `_dirty`, which would leave its change unmarked. Readers wait for the disk
    // meanwhile.
    std::lock_guard lock(_mutex);
    if (!_dirty) return true;

    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : _values) {
        nlohmann::json entry = nlohmann::json::object();
        // get_if answers null unless the variant holds exactly that type, so the chain picks one
        // tag per value and leaves the last branch with the string.
        if (const int* i = std::get_if<int>(&value)) {
            entry[kIntTag] = *i;
        } else if (const float* f = std::get_if<float>(&value)) {
            entry[kFloatTag] = *f;
        } else {
            entry[kStringTag] = std::get<std::string>(value);
        }
        doc[key] = std::move(entry);
    }
    // Texts set by the game are meant to be UTF-8; a stray invalid byte must not stop the write.
    const std::string text = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!FileSystem::WriteFileAtomic(_file, text)) {
        engine::log::Error("PREFS :: could not store preferences in '" + _file.string() + "'");
        return false;
    }
    _dirty = false;
    return true;
}

// Copies the value out under the lock, so callers never hold a reference into the map. A key of
// another type falls through to the default: with "volume" stored as 0.5f, Get<int>("volume", 7)
// returns 7.
template <typename T>
T Preferences::Get(std::string_view key, T defaultValue) const {
    std::lock_guard lock(_mutex);
    // The map's transparent comparator (std::less<>) lets a string_view be looked up without
    // building a std::string first.
    const auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    return defaultValue;
}

void Preferences::Set(std::string_view key, Value value) {
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    // Insertion and replacement are separate so that an owned copy of the key is made only when
    // the key is new.
    if (it == _values.end()) {
        _values.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
    // Raised even when the new value equals the old one, so the next Save rewrites the file in
    // that case too.
    _dirty = true;
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
int Preferences::GetInt(std::string_view key, int defaultValue) const { return Get<int>(key, defaultValue); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
float Preferences::GetFloat(std::string_view key, float defaultValue) const { return Get<float>(key, defaultValue); }
// The text is copied into an owned string, so the caller's view needs to live only for this call.
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

// Repeats the steps of Get rather than calling it, so a string is built from the default only when
// the default is returned.
std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(_mutex);
    const auto it = _values.find(key);
    if (it != _values.end()) {
        if (const std::string* value = std::get_if<std::string>(&it->second)) return *value;
    }
    return std::string(defaultValue);
}

bool Preferences::HasKey(std::string_view key) const {
    std::lock_guard lock(_mutex);
    return _values.find(key) != _values.end();
}

void Preferences::DeleteKey(std::string_view key) {
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    // Leaving before `_dirty` is set means that deleting an absent key causes no write.
    if (it == _values.end()) return;
    _values.erase(it);
    _dirty = true;
}

void Preferences::DeleteAll() {
    std::lock_guard lock(_mutex);
    if (_values.empty()) return;
    _values.clear();
    _dirty = true;
}

}  // namespace engine::platform
