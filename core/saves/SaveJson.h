#pragma once

#include <string>
#include <string_view>

#include "core/files/LocalFilesService.h"
#include "core/saves/SaveDocument.h"
#include "core/saves/SaveReader.h"
#include "core/saves/SaveWriter.h"

namespace campfire {

// A record as one compact save document, and back.
class SaveJson {
public:
    enum class Result {
        Empty,     // blank text: no document, the record keeps its constructor values
        Parsed,    // the record was read from the document
        Rejected,  // not JSON, not one JSON object, or a member of the wrong type; discard the record
    };

    template <class T>
    static std::string Write(T& record) {
        std::string out;
        out.reserve(256);
        SaveWriter::WriteRecord(out, record);
        return out;
    }

    template <class T>
    static Result Read(std::string_view text, T& record, std::string* error = nullptr) {
        if (LocalFilesService::IsBlank(text)) return Result::Empty;
        SaveDocument document;
        if (!document.Parse(text, error)) return Result::Rejected;
        SaveReadIssues issues;
        const SaveReader root = document.Root(&issues);
        if (!root.IsObject()) {
            if (error) *error = "the document is not one JSON object";
            return Result::Rejected;
        }
        root.Read(record);
        if (issues.Failed()) {
            if (error) *error = "the member \"" + issues.member + "\" holds a " + issues.kind + " that is not its type";
            return Result::Rejected;
        }
        return Result::Parsed;
    }
};

}  // namespace campfire
