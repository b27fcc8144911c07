#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// A parsed object template (or scene document): a JSON object tree, shared and immutable.
class Template {
public:
    Template(std::string name, std::shared_ptr<const nlohmann::json> document);

    const std::string& Name() const { return _name; }
    const nlohmann::json& Document() const { return *_document; }

private:
    std::string _name;
    std::shared_ptr<const nlohmann::json> _document;
};

}  // namespace engine
