/*
 * Takes a name and a parsed document, which must not be null because Document() dereferences it.
 */
#include "engine/assets/Template.h"

#include <nlohmann/json.hpp>

namespace engine {

Template::Template(std::string name, std::shared_ptr<const nlohmann::json> document)
    : _name(std::move(name)), _document(std::move(document)) {}

}  // namespace engine
