#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace campfire {

// Builds the tree of a save document from the parser's events, as the parser's own builder
// does, with two differences: nesting past `maxDepth` stops the parse before anything below
// it is built (copying or freeing a tree recurses through its nesting), and an array keeps only
// its first `maxEntries` entries; the rest are scanned and dropped unbuilt, so a record grown
// far past what any game writes costs a scan, not a tree.
class SaveTreeBuilder {
public:
    using Json = nlohmann::ordered_json;

    // The most entries of one array a save document keeps. No record's configuration lets the
    // game write more than a few dozen; the gear inventory, which grows by one piece a loot, is
    // the one list without a configured size, and no player comes near this. A longer array is
    // scanned past this and not built, so a damaged record costs a boot no more than this many.
    static constexpr std::size_t kMaxArrayEntries = 50000;

    // An array that held more than the builder kept: the key it sits under ("" for an array
    // inside an array or at the root) and how many entries it held.
    struct Cut {
        std::string member;
        std::size_t entries = 0;
    };

    SaveTreeBuilder(Json& root, std::size_t maxEntries, int maxDepth)
        : _root(root), _maxEntries(maxEntries), _maxDepth(maxDepth) {}

    const std::string& Error() const { return _error; }
    const std::vector<Cut>& Cuts() const { return _cuts; }

    // The parser's event interface.
    bool null() { return Value(nullptr); }
    bool boolean(bool value) { return Value(value); }
    bool number_integer(std::int64_t value) { return Value(value); }
    bool number_unsigned(std::uint64_t value) { return Value(value); }
    bool number_float(double value, const std::string&) { return Value(value); }
    bool string(std::string& value) { return Value(value); }  // a copy: the lexer reuses its buffer
    bool binary(Json::binary_t& value) { return Value(std::move(value)); }
    bool start_object(std::size_t) { return Open(Json::value_t::object); }
    bool key(std::string& name);
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Json::value_t::array); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error);

private:
    struct Level {
        Json* container = nullptr;  // null while this level is dropped
        std::size_t entries = 0;    // of an array, kept or not
        std::string member;         // the key an array sits under
    };

    // The slot the next value goes to; null when it is dropped.
    Json* Slot();
    template <class V>
    bool Value(V&& value) {
        if (Json* slot = Slot()) *slot = Json(std::forward<V>(value));
        return true;
    }
    bool Open(Json::value_t kind);
    bool Close();

    Json& _root;
    std::size_t _maxEntries;
    int _maxDepth;
    std::vector<Level> _levels;
    Json* _member = nullptr;  // the slot the last key made in the open object
    std::string _lastKey;
    std::string _error;
    std::vector<Cut> _cuts;
};

}  // namespace campfire
