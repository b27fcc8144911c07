#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "core/saves/SaveReader.h"

namespace campfire {

// One parsed save document. Parse accepts a single JSON value (comments allowed, nothing after
// it); the records are read from the root through SaveReader.
class SaveDocument {
public:
    SaveDocument();
    ~SaveDocument();
    SaveDocument(const SaveDocument&) = delete;
    SaveDocument& operator=(const SaveDocument&) = delete;

    // False when the text is not JSON; `error` then says why. Never throws.
    bool Parse(std::string_view text, std::string* error = nullptr);

    // Wrong-typed members found while reading from it are reported to `issues`.
    SaveReader Root(SaveReadIssues* issues = nullptr) const;

private:
    std::unique_ptr<nlohmann::ordered_json> _root;
};

}  // namespace campfire
