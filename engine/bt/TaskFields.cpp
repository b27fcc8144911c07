/*
 * Hands authored values to a task's field reader, with one typed Take per supported kind. Each
 * finds the key, marks it used, checks the stored alternative and only then writes `out`; on an
 * error or an absent key `out` keeps what it held. Errors pile up rather than throw, so a reader
 * can run to its end, and the tree loader afterwards asks for Errors and then UnusedKeys.
 */
#include "engine/bt/TaskFields.h"

#include <cmath>
#include <limits>

namespace engine::bt {

int TaskFields::Find(std::string_view key) const {
    for (std::size_t i = 0; i < _fields.size(); ++i)
        if (_fields[i].first == key) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> TaskFields::UnusedKeys() const {
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < _fields.size(); ++i)
        if (!_used[i]) keys.push_back(_fields[i].first);
    return keys;
}

void TaskFields::Missing(std::string_view key) { _errors.push_back("missing field '" + std::string(key) + "'"); }

void TaskFields::WrongType(std::string_view key, const char* expected) {
    _errors.push_back("field '" + std::string(key) + "' should be " + expected);
}

void TaskFields::Take(std::string_view key, bool& out, bool required) {
    const int i = Find(key);
    if (i < 0) {
        if (required) Missing(key);
        return;
    }
    // Marked before the type check, so a field of the wrong kind is reported as that and not also
    // as an unknown key.
    _used[static_cast<std::size_t>(i)] = true;
    if (const bool* b = std::get_if<bool>(&_fields[static_cast<std::size_t>(i)].second))
        out = *b;
    else
        WrongType(key, "true or false");
}

void TaskFields::Take(std::string_view key, int& out, bool required) {
    const int i = Find(key);
    if (i < 0) {
        if (required) Missing(key);
        return;
    }
    _used[static_cast<std::size_t>(i)] = true;
    const auto* v = std::get_if<std::int64_t>(&_fields[static_cast<std::size_t>(i)].second);
    // The stored number is 64 bits wide, so the range is checked before narrowing: 3000000000 is
    // reported, not wrapped to a negative int.
    if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) {
        WrongType(key, "a whole number");
        return;
    }
    out = static_cast<int>(*v);
}

void TaskFields::Take(std::string_view key, float& out, bool required) {
    const int i = Find(key);
    if (i < 0) {
        if (required) Missing(key);
        return;
    }
    _used[static_cast<std::size_t>(i)] = true;
    const FieldValue& v = _fields[static_cast<std::size_t>(i)].second;
    double d = 0.0;
    // A whole number is accepted here, so an author may write 2 for 2.0; the int overload does not
    // take 2.0 in return.
    if (const auto* n = std::get_if<std::int64_t>(&v))
        d = static_cast<double>(*n);
    else if (const auto* f = std::get_if<double>(&v))
        d = *f;
    else {
        WrongType(key, "a number");
        return;
    }
    // Tested while still a double: 1e39 is finite there but above float's largest, about 3.4e38,
    // so it is refused.
    if (!std::isfinite(d) || std::abs(d) > std::numeric_limits<float>::max()) {
        WrongType(key, "a finite number");
        return;
    }
    out = static_cast<float>(d);
}

void TaskFields::Take(std::string_view key, std::string& out, bool required) {
    const int i = Find(key);
    if (i < 0) {
        if (required) Missing(key);
        return;
    }
    _used[static_cast<std::size_t>(i)] = true;
    if (const auto* s = std::get_if<std::string>(&_fields[static_cast<std::size_t>(i)].second))
        out = *s;
    else
        WrongType(key, "a text");
}

void TaskFields::Take(std::string_view key, glm::vec3& out, bool required) {
    const int i = Find(key);
    if (i < 0) {
        if (required) Missing(key);
        return;
    }
    _used[static_cast<std::size_t>(i)] = true;
    if (const auto* p = std::get_if<glm::vec3>(&_fields[static_cast<std::size_t>(i)].second))
        out = *p;
    else
        WrongType(key, "three numbers");
}

void TaskFields::Take(std::string_view key, std::vector<std::string>& out, bool required) {
    const int i = Find(key);
    if (i < 0) {
        if (required) Missing(key);
        return;
    }
    _used[static_cast<std::size_t>(i)] = true;
    // A single text does not count as a list of one.
    if (const auto* l = std::get_if<std::vector<std::string>>(&_fields[static_cast<std::size_t>(i)].second))
        out = *l;
    else
        WrongType(key, "a list of texts");
}

}  // namespace engine::bt
