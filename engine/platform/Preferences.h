#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

namespace engine::platform {

// The device's small key-value store (first start, consent, play time), kept apart from the save
// documents in one JSON file. Values are typed: a key holds an int, a float or a text, and a
// getter of another type answers its default (an int key is not read as a float). Setting a key
// with another type replaces it. Changes stay in memory until Save(), or the destructor.
// Thread-safe.
class Preferences {
public:
    // Loads the file now. A missing file is an empty store; a broken one is logged, moved aside
    // to "<file>.bad" and the store starts empty.
    explicit Preferences(std::filesystem::path file);
    // Writes pending changes, like a flush on quit.
    ~Preferences();

    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    void SetInt(std::string_view key, int value);
    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetString(std::string_view key, std::string_view value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the store when it changed since the last write; false when the write failed (the
    // changes stay pending and are tried again at the next Save).
    bool Save();

    const std::filesystem::path& File() const { return _file; }

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    template <typename T>
    T Get(std::string_view key, T defaultValue) const;
    void Set(std::string_view key, Value value);

    std::filesystem::path _file;
    mutable std::mutex _mutex;
    std::map<std::string, Value, std::less<>> _values;
    bool _dirty = false;
};

}  // namespace engine::platform
