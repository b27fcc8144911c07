#pragma once

#include <string>

namespace campfire {

// Names the save document being read on this thread while it is in scope, for the reader's log
// lines: the record types read it through a template that knows no document name.
class SaveDocumentName {
public:
    explicit SaveDocumentName(const std::string& name);
    ~SaveDocumentName();
    SaveDocumentName(const SaveDocumentName&) = delete;
    SaveDocumentName& operator=(const SaveDocumentName&) = delete;

    // "a save document" outside any scope.
    static std::string Current();

private:
    const std::string* _outer;
};

}  // namespace campfire
