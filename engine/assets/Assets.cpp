/*
 * Finds content files under a root with an optional overlay, parses JSON and builds cached
 * templates. Prefetch parses a document and the templates it names on a worker, leaving the
 * results in a Store that ReadJson later takes them from, waiting if a parse is still running.
 * LoadTemplate reads through ReadJson, runs the registry's checks and caches the outcome. The
 * Store's mutex guards both maps and the entries' done flags; parsing happens outside it.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/BoundedJsonParser.h"
#include "engine/log/Log.h"
#include "engine/platform/ThreadPool.h"

namespace engine {

namespace {

std::filesystem::path ResolveIn(const std::filesystem::path& root, const std::filesystem::path& overlay,
                                std::string_view relativePath) {
    // Content names come from our own documents; still, never leave the content folder.
    std::filesystem::path rel(relativePath);
    // Compares whole path parts: "a/../b" is refused while "a..b" passes. An empty result means
    // refused, and ReadTextAt, Exists and ListDocuments treat it as nothing there.
    for (const auto& part : rel)
        if (part == "..") return {};
    // Joining an absolute path with `/` would discard the root altogether.
    if (rel.is_absolute()) return {};
    if (!overlay.empty()) {
        std::error_code ec;
        // The overlay wins only where it has a regular file, so a folder name resolves under the
        // root.
        if (auto over = overlay / rel; std::filesystem::is_regular_file(over, ec)) return over;
    }
    return root / rel;
}

std::optional<std::string> ReadTextAt(const std::filesystem::path& path) {
    if (path.empty()) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    // Tolerate a UTF-8 byte-order mark from editors.
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF && static_cast<unsigned char>(text[1]) == 0xBB &&
        static_cast<unsigned char>(text[2]) == 0xBF)
        text.erase(0, 3);
    return text;
}

JsonDocument ParseAt(const std::filesystem::path& path) {
    JsonDocument read;
    const auto text = ReadTextAt(path);
    if (!text) return read;
    read.found = true;
    auto json = std::make_shared<nlohmann::json>();
    // Leaves three outcomes apart: not found, found with an error and no json, and found with
    // json. LoadTemplate words its errors by them.
    if (BoundedJsonParser::Parse(*text, *json, read.error)) read.json = std::move(json);
    return read;
}

// The templates a scene or template document names, nested objects included.
void CollectTemplateNames(const nlohmann::json& node, std::vector<std::string>& out) {
    if (node.is_object()) {
        // The walk goes on into the node's other members afterwards, so templates named deeper
        // down are collected too. Repeated names are kept; claim sorts them out.
        if (auto t = node.find("template"); t != node.end() && t->is_string()) out.push_back(t->get<std::string>());
        for (const auto& [key, value] : node.items())
            if (value.is_object() || value.is_array()) CollectTemplateNames(value, out);
    } else if (node.is_array()) {
        for (const auto& value : node) CollectTemplateNames(value, out);
    }
}

}  // namespace

// Held by shared pointer, so a prefetch job still running keeps it alive after the Assets object
// is gone.
struct Assets::Store {
    struct Entry {
        bool done = false;
        JsonDocument document;
    };
    std::mutex mutex;
    std::condition_variable done;
    // Parses made ahead, by relative path, until one read takes them.
    std::unordered_map<std::string, std::shared_ptr<Entry>> entries;
    // By "<folder>/<name>"; null for a refused one.
    std::unordered_map<std::string, std::shared_ptr<const Template>> templates;
};

Assets::Assets(std::filesystem::path contentRoot)
    : _root(std::move(contentRoot)), _store(std::make_shared<Store>()) {}

std::filesystem::path Assets::Resolve(std::string_view relativePath) const { return ResolveIn(_root, _overlay, relativePath); }

std::optional<std::string> Assets::ReadText(std::string_view relativePath) const { return ReadTextAt(Resolve(relativePath)); }

JsonDocument Assets::ReadJson(std::string_view relativePath) {
    std::shared_ptr<Store::Entry> entry;
    {
        std::unique_lock lock(_store->mutex);
        if (auto it = _store->entries.find(std::string(relativePath)); it != _store->entries.end()) {
            // Taking the entry out of the map makes this the only reader, and a later read parses
            // the file again. The worker holds its own pointer to the entry, so it can still fill
            // it in; wait releases the mutex meanwhile.
            entry = std::move(it->second);
            _store->entries.erase(it);
            _store->done.wait(lock, [&entry] { return entry->done; });
        }
    }
    // Moved without the lock: the worker is finished with the entry once done is set, and no other
    // reader can find it.
    if (entry) return std::move(entry->document);
    return ParseAt(Resolve(relativePath));
}

void Assets::Prefetch(std::string_view relativePath, platform::ThreadPool& workers) {
    using Entry = Store::Entry;
    const std::shared_ptr<Store> store = _store;
    // The entry a path gets for this prefetch; none when the path is claimed already, or when it
    // is the template `made`, which is made already.
    auto claim = [store](const std::string& path, const std::string& made = {}) -> std::shared_ptr<Entry> {
        std::lock_guard lock(store->mutex);
        // A refused template has a null entry in the map and also counts as made, so it is not
        // parsed again.
        if (!made.empty() && store->templates.contains(made)) return nullptr;
        // Inserting null first tests and claims the path in one lookup; the Entry is allocated
        // only for a fresh claim, before the lock is released.
        auto [it, fresh] = store->entries.emplace(path, nullptr);
        if (!fresh) return nullptr;
        it->second = std::make_shared<Entry>();
        return it->second;
    };
    auto first = claim(std::string(relativePath));
    if (!first) return;
    // The job captures the store and copies of both paths, never `this`, so it doesn't depend on
    // the Assets object's lifetime.
    workers.Submit([store, claim, first = std::make_pair(std::string(relativePath), first), root = _root, overlay = _overlay] {
        std::vector<std::pair<std::string, std::shared_ptr<Entry>>> todo{first};
        while (!todo.empty()) {
            auto [path, entry] = std::move(todo.back());
            todo.pop_back();
            JsonDocument document = ParseAt(ResolveIn(root, overlay, path));
            std::vector<std::string> named;
            if (document.json) CollectTemplateNames(*document.json, named);
            {
                // A read may have taken the entry already and waits for it.
                std::lock_guard lock(store->mutex);
                entry->document = std::move(document);
                entry->done = true;
            }
            // Readers of different entries share this one condition variable, so all are woken and
            // each checks its own flag.
            store->done.notify_all();
            for (const std::string& name : named)
                if (auto next = claim(name + ".json", name)) todo.emplace_back(name + ".json", std::move(next));
        }
    });
}

bool Assets::Exists(std::string_view relativePath) const {
    const auto path = Resolve(relativePath);
    std::error_code ec;
    return !path.empty() && std::filesystem::exists(path, ec);
}

std::vector<std::string> Assets::ListDocuments(std::string_view folder) const {
    std::vector<std::string> names;
    const auto dir = Resolve(folder);
    std::error_code ec;
    if (dir.empty() || !std::filesystem::is_directory(dir, ec)) return names;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    // Directory iteration has no defined order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

// Why the document's objects (children included, nested templates apart) may not be made.
std::string RefusalOf(const ComponentRegistry& registry, const nlohmann::json& node) {
    if (!node.is_object()) return {};
    if (auto cs = node.find("components"); cs != node.end() && cs->is_array()) {
        for (const auto& c : *cs) {
            auto type = c.is_object() ? c.find("type") : c.end();
            // Components that are not objects or lack a string type are passed over, not refused.
            // The object test comes first so that `type` is not used for them.
            if (!c.is_object() || type == c.end() || !type->is_string()) continue;
            if (std::string why = registry.CheckFields(type->get<std::string>(), c); !why.empty()) {
                const std::string name = node.value("name", std::string("Object"));
                // Names the object that holds the component, not the document's root, so a fault
                // in a child called "Door" reads "Door: " and the reason. The first one found ends
                // the search.
                return name + ": " + why;
            }
        }
    }
    if (auto ch = node.find("children"); ch != node.end() && ch->is_array())
        for (const auto& child : *ch)
            if (std::string why = RefusalOf(registry, child); !why.empty()) return why;
    return {};
}

}  // namespace

std::shared_ptr<const Template> Assets::LoadTemplate(std::string_view folder, std::string_view name) {
    const std::string key = std::string(folder) + "/" + std::string(name);
    {
        std::lock_guard lock(_store->mutex);
        // A cached null is returned as it is, so a refused template logs its error once and not on
        // each request.
        if (auto it = _store->templates.find(key); it != _store->templates.end()) return it->second;
    }
    // The lock is released by now, as ReadJson takes the same non-recursive mutex and would
    // deadlock. A missing or unreadable file is not cached, so the next call tries again.
    JsonDocument read = ReadJson(key + ".json");
    if (!read.found) {
        log::Error("ASSETS :: template \"" + key + "\" was not found");
        return nullptr;
    }
    if (!read.json || !read.json->is_object()) {
        log::Error("ASSETS :: template \"" + key + "\" is not a readable JSON object");
        return nullptr;
    }
    nlohmann::json& doc = *read.json;
    if (_checks && _checks->HasTemplateChecks()) {
        if (std::string why = RefusalOf(*_checks, doc); !why.empty()) {
            log::Error("ASSETS :: template \"" + key + "\" is refused: " + why);
            std::lock_guard lock(_store->mutex);
            _store->templates[key] = nullptr;
            return nullptr;
        }
    }
    // Moves the parsed tree into the template instead of copying it, so `doc` must not be read
    // after this.
    auto tmpl = std::make_shared<const Template>(std::string(name), std::make_shared<const nlohmann::json>(std::move(doc)));
    std::lock_guard lock(_store->mutex);
    _store->templates[key] = tmpl;
    return tmpl;
}

}  // namespace engine
