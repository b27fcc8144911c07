#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/bt/FieldValue.h"

namespace engine::bt {

// The authored fields of one task node, handed to the task type's field reader. A required
// field that is missing, or any field of the wrong kind, is an error: the tree that holds the
// node is refused. Optional fields that are absent keep the task's own default.
class TaskFields {
public:
    explicit TaskFields(const FieldList& fields) : _fields(fields), _used(fields.size(), false) {}

    bool Has(std::string_view key) const { return Find(key) >= 0; }

    void Required(std::string_view key, bool& out) { Take(key, out, true); }
    void Required(std::string_view key, int& out) { Take(key, out, true); }
    void Required(std::string_view key, float& out) { Take(key, out, true); }
    void Required(std::string_view key, std::string& out) { Take(key, out, true); }
    void Required(std::string_view key, glm::vec3& out) { Take(key, out, true); }
    void Required(std::string_view key, std::vector<std::string>& out) { Take(key, out, true); }
    void Optional(std::string_view key, bool& out) { Take(key, out, false); }
    void Optional(std::string_view key, int& out) { Take(key, out, false); }
    void Optional(std::string_view key, float& out) { Take(key, out, false); }
    void Optional(std::string_view key, std::string& out) { Take(key, out, false); }
    void Optional(std::string_view key, glm::vec3& out) { Take(key, out, false); }
    void Optional(std::string_view key, std::vector<std::string>& out) { Take(key, out, false); }

    // Adds an error of the reader's own (a value out of its range, say).
    void Fail(std::string message) { _errors.push_back(std::move(message)); }

    const std::vector<std::string>& Errors() const { return _errors; }
    // Keys of the document that no read asked for (likely misspelt).
    std::vector<std::string> UnusedKeys() const;

private:
    int Find(std::string_view key) const;
    void Missing(std::string_view key);
    void WrongType(std::string_view key, const char* expected);
    void Take(std::string_view key, bool& out, bool required);
    void Take(std::string_view key, int& out, bool required);
    void Take(std::string_view key, float& out, bool required);
    void Take(std::string_view key, std::string& out, bool required);
    void Take(std::string_view key, glm::vec3& out, bool required);
    void Take(std::string_view key, std::vector<std::string>& out, bool required);

    const FieldList& _fields;
    std::vector<bool> _used;
    std::vector<std::string> _errors;
};

}  // namespace engine::bt
