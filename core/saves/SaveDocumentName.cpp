/*
 * Keeps a per-thread pointer to the caller's string and restores the outer one at scope end, so
 * scopes nest, and the string must outlive its scope.
 */
#include "core/saves/SaveDocumentName.h"

namespace campfire {
namespace {
thread_local const std::string* current = nullptr;
}

SaveDocumentName::SaveDocumentName(const std::string& name) : _outer(current) { current = &name; }

SaveDocumentName::~SaveDocumentName() { current = _outer; }

std::string SaveDocumentName::Current() { return current ? *current : "a save document"; }

}  // namespace campfire
