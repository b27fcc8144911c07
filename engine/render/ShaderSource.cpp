/*
 * Reads each JSON list in the Shaders folder and pairs every usable entry's name with the text of
 * its source file. A fault costs only the list or entry it is in, so the result may be short or
 * empty but loading goes on. Order follows the documents and their entries, and repeated names are
 * all kept.
 */
#include "engine/render/ShaderSource.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/BoundedJsonParser.h"
#include "engine/log/Log.h"

namespace engine::render {

std::vector<ShaderSource> ShaderSource::LoadAll(const Assets& assets) {
    std::vector<ShaderSource> out;
    for (const std::string& document : assets.ListDocuments("Shaders")) {
        const std::string where = "Shaders/" + document + ".json";
        const auto text = assets.ReadText(where);
        nlohmann::json list;
        std::string error;
        // The order matters: a file that cannot be read is never parsed, and `error` then stays
        // empty, so the warning has no bracketed reason.
        if (!text || !BoundedJsonParser::Parse(*text, list, error) || !list.is_array()) {
            log::Warning("RENDER :: " + where + " is not a list of shaders" + (error.empty() ? "" : " (" + error + ")") + "; skipped");
            continue;
        }
        for (const auto& entry : list) {
            // Type and key are checked before each lookup, because indexing a const JSON object
            // with an absent key is undefined behaviour.
            const bool named = entry.is_object() && entry.contains("name") && entry["name"].is_string() &&
                               entry.contains("source") && entry["source"].is_string();
            if (!named) {
                log::Warning("RENDER :: " + where + ": a shader without a name and a source; skipped");
                continue;
            }
            const std::string file = entry["source"].get<std::string>();
            // Sources stay inside the folder: no way out through the list.
            if (file.find("..") != std::string::npos || file.find('/') != std::string::npos || file.find('\\') != std::string::npos) {
                log::Warning("RENDER :: " + where + ": shader source \"" + file + "\" is not a file of the folder; skipped");
                continue;
            }
            auto code = assets.ReadText("Shaders/" + file);
            if (!code) {
                log::Warning("RENDER :: shader source Shaders/" + file + " is missing; \"" + entry["name"].get<std::string>() +
                             "\" draws lit");
                continue;
            }
            out.push_back({entry["name"].get<std::string>(), std::move(*code)});
        }
    }
    return out;
}

}  // namespace engine::render
