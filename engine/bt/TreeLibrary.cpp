/*
 * Turns JSON tree documents into checked, shared TreeAssets. Load answers from the cache or reads
 * the document and hands it to Parse, which reads the variables first, then lets Builder walk the
 * nodes recursively from 'root', and finally calls Link to pack them for the tick. Rule violations
 * found on the way throw a Refusal, which Parse turns into one log line and a null result, so a
 * caller gets a whole tree or none. Builder needs the task types registered beforehand, since it
 * looks each one up and makes a trial task.
 */
#include "engine/bt/TreeLibrary.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/BoundedJsonParser.h"
#include "engine/log/Log.h"

namespace engine::bt {

namespace {

using json = nlohmann::json;

// The root is depth 0, so depth 64 is still read and 65 is refused; the bound limits how far Add
// recurses.
constexpr int kMaxDepth = 64;  // a document nested deeper is refused, not recursed into

struct Refusal {
    std::string message;
};

// Gives false for null, objects and mixed lists. [1, 2, 3] becomes a vector and ["a", "b"] a list
// of texts; an empty list passes the all_of test too, so it is an empty list of texts.
bool ToValue(const json& j, FieldValue& out) {
    if (j.is_boolean()) {
        out = j.get<bool>();
    } else if (j.is_number_integer()) {
        // is_number_integer also holds for unsigned numbers; one above INT64_MAX would turn
        // negative in the conversion below.
        if (j.is_number_unsigned() && j.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) return false;
        out = j.get<std::int64_t>();
    } else if (j.is_number_float()) {
        out = j.get<double>();
    } else if (j.is_string()) {
        out = j.get<std::string>();
    } else if (j.is_array() && j.size() == 3 && j[0].is_number() && j[1].is_number() && j[2].is_number()) {
        out = glm::vec3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
    } else if (j.is_array() && std::all_of(j.begin(), j.end(), [](const json& e) { return e.is_string(); })) {
        std::vector<std::string> texts;
        texts.reserve(j.size());
        for (const json& e : j) texts.push_back(e.get<std::string>());
        out = std::move(texts);
    } else {
        return false;
    }
    return true;
}

AbortType AbortOf(const json& node, const std::string& path) {
    auto it = node.find("abort");
    if (it == node.end()) return AbortType::None;
    if (!it->is_string()) throw Refusal{"node " + path + ": 'abort' should be a text"};
    const std::string a = it->get<std::string>();
    if (a == "None") return AbortType::None;
    if (a == "Self") return AbortType::Self;
    if (a == "LowerPriority") return AbortType::LowerPriority;
    if (a == "Both") return AbortType::Both;
    throw Refusal{"node " + path + ": unknown abort mode '" + a + "'"};
}

class Builder {
public:
    Builder(TreeAsset& tree, const TaskRegistry& registry) : _tree(tree), _registry(registry) {}

    // Appends the node and then its subtree, and gives the node's index. Each parent precedes its
    // children: a root with children A and B, where A has child C, yields root 0, A 1, C 2, B 3. A
    // throw leaves a half-filled tree, which Parse drops.
    int Add(const json& node, const std::string& path, int depth) {
        if (depth > kMaxDepth) throw Refusal{"node " + path + ": nested too deep"};
        if (!node.is_object()) throw Refusal{"node " + path + ": should be an object"};
        auto type = node.find("type");
        if (type == node.end() || !type->is_string()) throw Refusal{"node " + path + ": missing 'type'"};

        TreeAsset::Node n;
        n.type = type->get<std::string>();
        n.path = path;
        n.kind = TreeAsset::KindOf(n.type);
        n.abort = AbortOf(node, path);
        const bool branch = n.kind == TreeAsset::Kind::Sequence || n.kind == TreeAsset::Kind::Selector;
        if (n.abort != AbortType::None && !branch)
            throw Refusal{"node " + path + " (" + n.type + "): only a sequence or selector aborts"};

        const json* children = nullptr;
        if (auto c = node.find("children"); c != node.end()) {
            if (!c->is_array()) throw Refusal{"node " + path + " (" + n.type + "): 'children' should be a list"};
            children = &*c;
        }
        const std::size_t count = children ? children->size() : 0;

        switch (n.kind) {
            case TreeAsset::Kind::Task: ReadTask(node, n, count); break;
            case TreeAsset::Kind::Sequence:
            case TreeAsset::Kind::Selector:
            case TreeAsset::Kind::Parallel:
                if (count == 0) throw Refusal{"node " + path + " (" + n.type + "): has no children"};
                CheckKeys(node, n, {});
                break;
            case TreeAsset::Kind::Repeat:
                ReadRepeat(node, n);
                [[fallthrough]];
            case TreeAsset::Kind::UntilFailure:
            case TreeAsset::Kind::Inverter:
            case TreeAsset::Kind::ForceSuccess:
                if (count != 1) throw Refusal{"node " + path + " (" + n.type + "): needs exactly one child"};
                // Repeat's keys were checked in ReadRepeat; checking them here against an empty
                // list would refuse 'count'.
                if (n.kind != TreeAsset::Kind::Repeat) CheckKeys(node, n, {});
                break;
        }

        const int index = static_cast<int>(_tree.nodes.size());
        _tree.nodes.push_back(std::move(n));
        for (std::size_t i = 0; i < count; ++i) {
            const int child = Add((*children)[i], path + "/" + std::to_string(i), depth + 1);
            // Looked up by index again for each child: the recursive Add grows `nodes` and may
            // move its elements, so a reference kept across it would dangle.
            _tree.nodes[static_cast<std::size_t>(index)].children.push_back(child);
        }
        return index;
    }

private:
    // These keys are never taken as a task's fields, so a task type that reads a field named
    // 'comment' would not find it.
    static bool Reserved(const std::string& key) {
        return key == "type" || key == "children" || key == "abort" || key == "comment";
    }

    void CheckKeys(const json& node, const TreeAsset::Node& n, std::initializer_list<const char*> known) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            if (Reserved(it.key())) continue;
            bool ok = false;
            for (const char* k : known) ok = ok || it.key() == k;
            if (!ok) throw Refusal{"node " + n.path + " (" + n.type + "): unknown field '" + it.key() + "'"};
        }
    }

    void ReadRepeat(const json& node, TreeAsset::Node& n) {
        CheckKeys(node, n, {"count", "endOnFailure"});
        if (auto c = node.find("count"); c != node.end()) {
            // Checked as 64 bits before narrowing to int. An unsigned number too large for that
            // turns negative in get and is refused by the lower bound.
            if (!c->is_number_integer() || c->get<std::int64_t>() < 0 || c->get<std::int64_t>() > INT32_MAX)
                throw Refusal{"node " + n.path + " (Repeat): 'count' should be a whole number of 0 or more"};
            n.repeatCount = c->get<int>();
        }
        if (auto e = node.find("endOnFailure"); e != node.end()) {
            if (!e->is_boolean()) throw Refusal{"node " + n.path + " (Repeat): 'endOnFailure' should be true or false"};
            n.endOnFailure = e->get<bool>();
        }
    }

    // Fills a task node from its registered type. Every non-reserved key must convert to a
    // FieldValue and be asked for by the type's reader; the first problem found refuses the whole
    // tree.
    void ReadTask(const json& node, TreeAsset::Node& n, std::size_t children) {
        const TaskRegistry::Factory* factory = _registry.Find(n.type);
        if (!factory) throw Refusal{"node " + n.path + ": unknown task or composite '" + n.type + "'"};
        if (children > 0) throw Refusal{"node " + n.path + " (" + n.type + "): a task has no children"};
        for (auto it = node.begin(); it != node.end(); ++it) {
            if (Reserved(it.key())) continue;
            FieldValue v;
            if (!ToValue(it.value(), v))
                throw Refusal{"node " + n.path + " (" + n.type + "): field '" + it.key() + "' has an unusable value"};
            n.fields.emplace_back(it.key(), std::move(v));
        }
        // The reader runs once here so that a bad field refuses the tree at load, not mid-play.
        TaskFields fields(n.fields);
        // `fields` refers to n.fields and sized its marks from it, so the list has to be complete
        // by now.
        auto probe = (*factory)(fields);
        if (!fields.Errors().empty()) throw Refusal{"node " + n.path + " (" + n.type + "): " + fields.Errors().front()};
        if (!probe) throw Refusal{"node " + n.path + " (" + n.type + "): the task could not be made"};
        for (const auto& key : fields.UnusedKeys())
            throw Refusal{"node " + n.path + " (" + n.type + "): unknown field '" + key + "'"};
        // Copied into the node, so making tasks later needs no registry lookup; the probe itself
        // is discarded and only its IsConditional answer is kept.
        n.factory = *factory;
        n.conditional = probe->IsConditional();
        n.hooks = _registry.HooksOf(n.type);
    }

    TreeAsset& _tree;
    const TaskRegistry& _registry;
};

// A missing or null 'value' gives the type's zero: {"name": "hp", "type": "Int"} declares hp as 0.
// Of two entries with one name the later wins, as Declare replaces.
void ReadVariables(const json& doc, TreeAsset& tree) {
    auto vars = doc.find("variables");
    if (vars == doc.end()) return;
    if (!vars->is_array()) throw Refusal{"'variables' should be a list"};
    for (const auto& v : *vars) {
        if (!v.is_object() || !v.contains("name") || !v["name"].is_string() || !v.contains("type") ||
            !v["type"].is_string())
            throw Refusal{"a variable needs a 'name' and a 'type'"};
        const std::string name = v["name"].get<std::string>();
        const std::string type = v["type"].get<std::string>();
        const json value = v.value("value", json());
        const auto bad = [&] { return Refusal{"variable '" + name + "': 'value' does not fit type '" + type + "'"}; };
        if (type == "Bool") {
            if (!value.is_null() && !value.is_boolean()) throw bad();
            tree.variables.Declare(name, value.is_null() ? false : value.get<bool>());
        } else if (type == "Int") {
            if (!value.is_null() && !value.is_number_integer()) throw bad();
            tree.variables.Declare(name, value.is_null() ? 0 : value.get<int>());
        } else if (type == "Float") {
            if (!value.is_null() && !value.is_number()) throw bad();
            tree.variables.Declare(name, value.is_null() ? 0.f : value.get<float>());
        } else if (type == "String") {
            if (!value.is_null() && !value.is_string()) throw bad();
            tree.variables.Declare(name, value.is_null() ? std::string() : value.get<std::string>());
        } else if (type == "Vector3") {
            FieldValue f;
            // `f` is filled only for a non-null value, so the null case must be settled before
            // std::get, which throws on another alternative.
            if (!value.is_null() && (!ToValue(value, f) || !std::holds_alternative<glm::vec3>(f))) throw bad();
            tree.variables.Declare(name, value.is_null() ? glm::vec3(0.f) : std::get<glm::vec3>(f));
        } else {
            throw Refusal{"variable '" + name + "': unknown type '" + type + "'"};
        }
    }
}

}  // namespace

// Names match exactly: 'sequence' is a Task here and is then refused unless a task type has that
// name. TaskRegistry asks this same function, so a name added here also becomes closed to task
// types.
TreeAsset::Kind TreeAsset::KindOf(std::string_view type) {
    if (type == "Sequence") return Kind::Sequence;
    if (type == "Selector") return Kind::Selector;
    if (type == "Parallel") return Kind::Parallel;
    if (type == "Repeat") return Kind::Repeat;
    if (type == "UntilFailure") return Kind::UntilFailure;
    if (type == "Inverter") return Kind::Inverter;
    if (type == "ForceSuccess") return Kind::ForceSuccess;
    return Kind::Task;
}

// Flattens the child lists into `links`. With root children {1, 3} and node 1 having {2}, links is
// {1, 3, 2}: the root has firstChild 0 and childCount 2, node 1 has 2 and 1. A leaf's firstChild
// may equal links.size(), so childCount has to be checked first.
void TreeAsset::Link() {
    steps.assign(nodes.size(), Step{});
    links.clear();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Node& n = nodes[i];
        Step& s = steps[i];
        s.kind = n.kind;
        s.abortsSelf = AbortsSelf(n.abort);
        s.abortsLower = AbortsLowerPriority(n.abort);
        s.conditional = n.conditional;
        s.starts = n.hooks.start;
        s.ends = n.hooks.end;
        s.firstChild = static_cast<int>(links.size());
        s.childCount = static_cast<int>(n.children.size());
        links.insert(links.end(), n.children.begin(), n.children.end());
    }
}

std::shared_ptr<const TreeAsset> TreeLibrary::Parse(std::string_view text, std::string_view name) const {
    auto tree = std::make_shared<TreeAsset>();
    tree->name = std::string(name);
    try {
        json doc;
        if (std::string error; !BoundedJsonParser::Parse(text, doc, error)) throw Refusal{"unreadable document (" + error + ")"};
        if (!doc.is_object()) throw Refusal{"the document is not an object"};
        // Taken before the other checks so that their refusals name the tree as its document does;
        // a name that is not a text is ignored.
        if (auto n = doc.find("name"); n != doc.end() && n->is_string()) tree->name = n->get<std::string>();
        if (auto r = doc.find("restartWhenComplete"); r != doc.end()) {
            if (!r->is_boolean()) throw Refusal{"'restartWhenComplete' should be true or false"};
            tree->restartWhenComplete = r->get<bool>();
        }
        ReadVariables(doc, *tree);
        auto root = doc.find("root");
        if (root == doc.end()) throw Refusal{"missing 'root'"};
        Builder(*tree, _registry).Add(*root, "root", 0);
        tree->Link();
    } catch (const Refusal& r) {
        log::Error("BT :: Tree '" + tree->name + "' refused: " + r.message);
        return nullptr;
    } catch (const json::exception& e) {
        log::Error("BT :: Tree '" + tree->name + "' refused: unreadable document (" + e.what() + ")");
        return nullptr;
    }
    return tree;
}

std::shared_ptr<const TreeAsset> TreeLibrary::Load(std::string_view name) {
    const std::string key(name);
    if (auto it = _cache.find(key); it != _cache.end()) return it->second;
    std::shared_ptr<const TreeAsset> tree;
    const auto text = _assets ? _assets->ReadText("BehaviourTrees/" + key + ".json") : std::nullopt;
    if (!text)
        log::Error("BT :: Tree '" + key + "' refused: no document BehaviourTrees/" + key + ".json");
    else
        tree = Parse(*text, name);
    // A refused or absent tree is cached as null as well, so later calls return null without
    // reading or logging again.
    _cache.emplace(key, tree);
    return tree;
}

}  // namespace engine::bt
