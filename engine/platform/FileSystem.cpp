#include "engine/platform/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <csignal>
#include <cstdlib>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <system_error>
#include <vector>

#include "engine/log/Log.h"

namespace engine::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTempMarker = ".tmp.";

std::atomic<std::uint64_t> g_tempCounter{0};

#ifdef CAMPFIRE_DEBUG_TOOLS
FileSystem::RenameHook& RenameHookSlot() {
    static FileSystem::RenameHook hook;
    return hook;
}
#endif

// Every rename that puts a file in place goes through here, so a test can stop the process at
// any one of them.
int RenameInPlace(const fs::path& from, const fs::path& to) {
#ifdef CAMPFIRE_DEBUG_TOOLS
    if (const auto& hook = RenameHookSlot()) hook(from, to);
#endif
    return ::rename(from.c_str(), to.c_str());
}

std::string ErrnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

void LogFailure(engine::log::Level level, std::string_view what, const fs::path& path, std::string_view reason) {
    std::string line = "FILES :: ";
    line += what;
    line += " '";
    line += path.string();
    line += "': ";
    line += reason;
    engine::log::Write(level, line);
}

// Closes on scope exit unless released; keeps the error paths below short.
class FdGuard {
public:
    explicit FdGuard(int fd) : _fd(fd) {}
    ~FdGuard() {
        if (_fd >= 0) ::close(_fd);
    }
    FdGuard(const FdGuard&) = delete;
    FdGuard& operator=(const FdGuard&) = delete;
    int Get() const { return _fd; }
    // Closes now and reports the result: on some file systems a deferred write error shows up here.
    int Close() {
        int fd = _fd;
        _fd = -1;
        return ::close(fd);
    }

private:
    int _fd;
};

bool WriteAll(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

int FsyncRetrying(int fd) {
    int rc;
    do {
        rc = ::fsync(fd);
    } while (rc != 0 && errno == EINTR);
    return rc;
}

// Creates a fresh temporary next to `file`. O_EXCL plus a counter means a leftover from an
// earlier crash (or another writer of the same target) is never reused or clobbered.
int CreateTemp(const fs::path& file, fs::path& tempOut) {
    const std::string base = file.string() + std::string(kTempMarker) + std::to_string(::getpid()) + ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempOut = base + std::to_string(g_tempCounter.fetch_add(1, std::memory_order_relaxed));
        int fd = ::open(tempOut.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Makes the renames in the folder durable; only a warning when it fails, as the files are
// already in place.
void SyncFolder(const fs::path& folder, const fs::path& file) {
    const fs::path dirPath = folder.empty() ? fs::path(".") : folder;
    int dirFd = ::open(dirPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) {
        LogFailure(engine::log::Level::Warning, "cannot open the folder to sync it after writing", file, ErrnoText(errno));
        return;
    }
    FdGuard dirGuard(dirFd);
    if (FsyncRetrying(dirFd) != 0 && errno != EINVAL) {
        LogFailure(engine::log::Level::Warning, "cannot sync the folder after writing", file, ErrnoText(errno));
    }
}

// A synced temporary beside `file` holding `bytes`; false (logged, nothing left behind) when it
// cannot be made.
bool WriteSyncedTemp(const fs::path& file, std::string_view bytes, fs::path& temp) {
    int fd = CreateTemp(file, temp);
    if (fd < 0) {
        LogFailure(engine::log::Level::Error, "cannot create a temporary for", file, ErrnoText(errno));
        return false;
    }
    FdGuard guard(fd);
    const char* step = nullptr;
    if (!WriteAll(fd, bytes))
        step = "cannot write";
    else if (FsyncRetrying(fd) != 0)
        step = "cannot sync";
    else if (guard.Close() != 0)
        step = "cannot close";
    if (!step) return true;
    const int error = errno;
    if (guard.Get() >= 0) guard.Close();
    ::unlink(temp.c_str());
    LogFailure(engine::log::Level::Error, step, file, ErrnoText(error));
    return false;
}

// The commit record: a header with the writer's process id, one temporary's file name per line,
// and an end line that shows the record is whole.
constexpr std::string_view kCommitHeader = "commit ";
constexpr std::string_view kCommitEnd = "end";

bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

// <file>.tmp.<pid>.<n> -> <file>
std::string TargetOfTemporary(std::string_view temp) {
    const std::size_t lastDot = temp.rfind('.');
    const std::string_view head = temp.substr(0, lastDot);
    return std::string(head.substr(0, head.rfind(kTempMarker)));
}

}  // namespace

FileSystem::ReadResult FileSystem::ReadFile(const fs::path& file) {
    using Status = ReadResult::Status;
    ReadResult result;
    int fd;
    // Non-blocking: opening a pipe for reading would otherwise wait for a writer forever.
    do {
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // A path through a plain file (ENOTDIR) is just as absent as a missing one.
        if (errno == ENOENT || errno == ENOTDIR) return result;
        result.status = Status::Unreadable;
        result.reason = ErrnoText(errno);
        return result;
    }
    FdGuard guard(fd);

    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result.status = Status::Unreadable;
        result.reason = ErrnoText(errno);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.status = Status::Unreadable;
        result.reason = S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a regular file";
        return result;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (info.st_size > 0) result.bytes.reserve(static_cast<std::size_t>(info.st_size));
    // Read until end of file rather than trusting the size: the file may be growing.
    char chunk[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            result.status = Status::Unreadable;
            result.reason = ErrnoText(errno);
            result.bytes.clear();
            return result;
        }
        result.bytes.append(chunk, static_cast<std::size_t>(n));
    }
    result.status = Status::Read;
    return result;
}

std::optional<std::string> FileSystem::ReadWholeFile(const fs::path& file) {
    ReadResult read = ReadFile(file);
    switch (read.status) {
        case ReadResult::Status::Read: return std::move(read.bytes);
        case ReadResult::Status::Missing: return std::nullopt;
        case ReadResult::Status::Unreadable: break;
    }
    LogFailure(engine::log::Level::Warning, "cannot read", file, read.reason);
    return std::nullopt;
}

bool FileSystem::WriteFileAtomic(const fs::path& file, std::string_view bytes) {
    if (file.empty() || !file.has_filename()) {
        LogFailure(engine::log::Level::Error, "cannot write", file, "not a file path");
        return false;
    }
    const fs::path folder = file.parent_path();
    if (!folder.empty() && !EnsureDirectory(folder)) {
        LogFailure(engine::log::Level::Error, "cannot write", file, "its folder cannot be created");
        return false;
    }

    fs::path temp;
    int fd = CreateTemp(file, temp);
    if (fd < 0) {
        LogFailure(engine::log::Level::Error, "cannot create a temporary for", file, ErrnoText(errno));
        return false;
    }
    FdGuard guard(fd);

    auto fail = [&](std::string_view step) {
        const int error = errno;
        if (guard.Get() >= 0) guard.Close();
        ::unlink(temp.c_str());
        LogFailure(engine::log::Level::Error, step, file, ErrnoText(error));
        return false;
    };

    if (!WriteAll(fd, bytes)) return fail("cannot write");
    if (FsyncRetrying(fd) != 0) return fail("cannot sync");
    if (guard.Close() != 0) return fail("cannot close");
    if (RenameInPlace(temp, file) != 0) return fail("cannot replace");

    // The rename is what makes the new bytes durable under the name; sync the folder entry too.
    // The new content is already in place at this point, so a failure here is only a warning.
    SyncFolder(folder, file);
    return true;
}

void FileSystem::SetRenameHookForTests(RenameHook hook) {
#ifdef CAMPFIRE_DEBUG_TOOLS
    RenameHookSlot() = std::move(hook);
#else
    if (hook) engine::log::Warning("FILES :: this build has no test hooks; the rename hook is ignored");
#endif
}

bool FileSystem::WriteFilesAtomic(const fs::path& folder, std::span<const FileWrite> files, std::string_view commitName) {
    if (files.empty()) return true;
    if (files.size() == 1) return WriteFileAtomic(folder / files[0].name, files[0].bytes);
    if (!EnsureDirectory(folder)) {
        LogFailure(engine::log::Level::Error, "cannot write", folder, "the folder cannot be created");
        return false;
    }
    std::vector<fs::path> temps;
    temps.reserve(files.size());
    const auto dropTemps = [&temps] {
        for (const auto& t : temps) ::unlink(t.c_str());
    };
    for (const auto& f : files) {
        fs::path temp;
        if (!IsPlainFileName(f.name) || !WriteSyncedTemp(folder / f.name, f.bytes, temp)) {
            if (!IsPlainFileName(f.name)) LogFailure(engine::log::Level::Error, "cannot write", folder / f.name, "not a file name");
            dropTemps();
            return false;
        }
        temps.push_back(std::move(temp));
    }

    // Once the record is in place the change is made: whatever happens next, the next start
    // finishes it. Before that, the old files are all still there.
    std::string record(kCommitHeader);
    record += std::to_string(::getpid());
    record += '\n';
    for (const auto& t : temps) {
        record += t.filename().string();
        record += '\n';
    }
    record += kCommitEnd;
    record += '\n';
    const fs::path recordPath = folder / std::string(commitName);
    fs::path recordTemp;
    if (!WriteSyncedTemp(recordPath, record, recordTemp)) {
        dropTemps();
        return false;
    }
    if (RenameInPlace(recordTemp, recordPath) != 0) {
        LogFailure(engine::log::Level::Error, "cannot commit", recordPath, ErrnoText(errno));
        ::unlink(recordTemp.c_str());
        dropTemps();
        return false;
    }
    SyncFolder(folder, recordPath);

    bool allInPlace = true;
    for (std::size_t i = 0; i < temps.size(); ++i) {
        if (RenameInPlace(temps[i], folder / files[i].name) != 0) {
            LogFailure(engine::log::Level::Error, "cannot replace", folder / files[i].name,
                       ErrnoText(errno) + "; the commit is finished at the next start");
            allInPlace = false;
        }
    }
    // One folder sync a commit: the one above made the change certain (the record and its synced
    // temporaries); the renames and the record's removal after it go to the journal in order, so
    // a crash before they reach the disk leaves the record, and the next start finishes it.
    if (allInPlace) ::unlink(recordPath.c_str());
    return allInPlace;
}

int FileSystem::CompleteCommit(const fs::path& folder, std::string_view commitName) {
    const fs::path recordPath = folder / std::string(commitName);
    const ReadResult read = ReadFile(recordPath);
    if (read.status == ReadResult::Status::Missing) return 0;
    if (read.status == ReadResult::Status::Unreadable) {
        LogFailure(engine::log::Level::Error, "cannot read the commit record", recordPath, read.reason);
        return 0;
    }
    std::vector<std::string_view> lines;
    std::string_view rest = read.bytes;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        lines.push_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    const bool whole = lines.size() >= 2 && lines.front().starts_with(kCommitHeader) && lines.back() == kCommitEnd;
    // The writer's process id in the header is not asked after: the caller holds the folder's
    // lock, so whoever wrote the record is gone (its id may well be another process's by now).
    bool wellFormed = whole;
    for (std::size_t i = 1; wellFormed && i + 1 < lines.size(); ++i)
        wellFormed = IsPlainFileName(lines[i]) && IsTemporaryName(lines[i]);
    if (!wellFormed) {
        // Not something this game wrote whole: its temporaries are swept as unfinished.
        engine::log::Error("FILES :: the commit record '" + recordPath.string() +
                           "' is not whole; it is set aside and its files are left as they are");
        MoveAside(recordPath, ".bad");
        return 0;
    }
    int completed = 0;
    bool allInPlace = true;
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        const fs::path temp = folder / std::string(lines[i]);
        if (!Exists(temp)) continue;  // renamed before the process stopped
        const fs::path target = folder / TargetOfTemporary(lines[i]);
        if (RenameInPlace(temp, target) == 0) {
            ++completed;
        } else {
            allInPlace = false;
            LogFailure(engine::log::Level::Error, "cannot finish replacing", target, ErrnoText(errno));
        }
    }
    SyncFolder(folder, recordPath);
    if (allInPlace) ::unlink(recordPath.c_str());
    engine::log::Info("FILES :: finished an interrupted commit in '" + folder.string() + "': " +
                      std::to_string(completed) + " file(s) put in place");
    return completed;
}

std::optional<fs::path> FileSystem::MoveAside(const fs::path& file, std::string_view suffix) {
    if (suffix.empty()) {
        LogFailure(engine::log::Level::Error, "cannot move aside", file, ErrnoText(EINVAL));
        return std::nullopt;
    }
    // The first copy is often the one worth recovering: earlier copies are kept, and once every
    // place is taken only the newest is replaced.
    fs::path aside;
    for (int copy = 1; copy <= kAsideCopies; ++copy) {
        aside = file;
        aside += std::string(suffix);
        if (copy > 1) aside += "." + std::to_string(copy);
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(aside, ec))) break;
    }
    if (::rename(file.c_str(), aside.c_str()) != 0) {
        LogFailure(engine::log::Level::Error, "cannot move aside", file, ErrnoText(errno));
        return std::nullopt;
    }
    engine::log::Warning("FILES :: moved '" + file.string() + "' aside to '" + aside.string() + "'");
    return aside;
}

bool FileSystem::MakeDirectory(const fs::path& folder, std::string& reason) {
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return true;
    fs::create_directories(folder, ec);
    if (ec) {
        reason = ec.message();
        return false;
    }
    // create_directories reports no error when the name exists as something else.
    if (!fs::is_directory(folder, ec)) {
        reason = ec ? ec.message() : "a file is in the way";
        return false;
    }
    return true;
}

bool FileSystem::EnsureDirectory(const fs::path& folder) {
    std::string reason;
    if (MakeDirectory(folder, reason)) return true;
    LogFailure(engine::log::Level::Error, "cannot create folder", folder, reason);
    return false;
}

bool FileSystem::RemoveTree(const fs::path& path) {
    std::error_code ec;
    fs::remove_all(path, ec);
    if (ec) {
        LogFailure(engine::log::Level::Error, "cannot remove", path, ec.message());
        return false;
    }
    return true;
}

bool FileSystem::Exists(const fs::path& path) {
    std::error_code ec;
    const bool exists = fs::exists(path, ec);
    if (ec) {
        LogFailure(engine::log::Level::Warning, "cannot check", path, ec.message());
        return false;
    }
    return exists;
}

bool FileSystem::IsTemporaryName(std::string_view fileName) {
    // <name>.tmp.<pid>.<counter>
    const auto isDigits = [](std::string_view s) {
        if (s.empty()) return false;
        for (char c : s) {
            if (c < '0' || c > '9') return false;
        }
        return true;
    };
    const std::size_t lastDot = fileName.rfind('.');
    if (lastDot == std::string_view::npos || !isDigits(fileName.substr(lastDot + 1))) return false;
    const std::string_view head = fileName.substr(0, lastDot);
    const std::size_t marker = head.rfind(kTempMarker);
    if (marker == std::string_view::npos || marker == 0) return false;
    return isDigits(head.substr(marker + kTempMarker.size()));
}

int FileSystem::SweepTemporaries(const fs::path& folder, bool keepThisProcess) {
    int removed = 0;
    std::error_code ec;
    const std::string own = std::string(kTempMarker) + std::to_string(::getpid()) + ".";
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!IsTemporaryName(name)) continue;
        // <name>.tmp.<pid>.<n>: only a writer of this process may still be about to rename it.
        if (keepThisProcess && name.find(own) != std::string::npos) continue;
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) ++removed;
    }
    if (removed > 0)
        engine::log::Info("FILES :: removed " + std::to_string(removed) + " unfinished temporary file(s) in '" +
                          folder.string() + "'");
    return removed;
}

}  // namespace engine::platform
