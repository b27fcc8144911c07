#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

namespace testsupport {

// Counts the documents that land in a folder, watched from outside the game: a crash-safe write
// renames its temporary over the document, so each landing is one rename to the document's name.
class FolderWrites {
public:
    // Names ending in `extension` (".jsf") are counted, without it.
    FolderWrites(const std::filesystem::path& folder, std::string extension)
        : _fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), _extension(std::move(extension)) {
        if (_fd >= 0) _watch = inotify_add_watch(_fd, folder.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~FolderWrites() {
        if (_fd >= 0) ::close(_fd);
    }
    FolderWrites(const FolderWrites&) = delete;
    FolderWrites& operator=(const FolderWrites&) = delete;

    bool Watching() const { return _fd >= 0 && _watch >= 0; }

    // The landings since the last call, by document name.
    std::map<std::string, int> Take() {
        std::map<std::string, int> out;
        alignas(inotify_event) char buffer[16 * 1024];
        for (;;) {
            const ssize_t got = ::read(_fd, buffer, sizeof buffer);
            if (got <= 0) break;
            for (ssize_t at = 0; at < got;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
                if (e->len == 0) continue;
                const std::string name(e->name);
                if (name.size() <= _extension.size() || name.compare(name.size() - _extension.size(), _extension.size(), _extension) != 0)
                    continue;
                ++out[name.substr(0, name.size() - _extension.size())];
            }
        }
        return out;
    }

private:
    int _fd = -1;
    int _watch = -1;
    std::string _extension;
};

}  // namespace testsupport
