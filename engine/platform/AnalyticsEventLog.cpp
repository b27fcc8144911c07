/*
 * Turns each event into one line of JSON and appends it to the file. Both Append overloads build
 * an ordered object, so its keys stay in the order they are set, and pass the text to AppendLine.
 * That opens and closes the file on every call, so no descriptor is held in between.
 */
#include "engine/platform/AnalyticsEventLog.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace engine::platform {

AnalyticsEventLog::AnalyticsEventLog(std::filesystem::path file) : _file(std::move(file)) {}

bool AnalyticsEventLog::Append(std::string_view client, std::string_view eventName, const AnalyticsParameters& parameters) {
    nlohmann::ordered_json line;
    line["client"] = client;
    line["event"] = eventName;
    // Pairs in an array keep the parameters' order and repeated keys; an event without parameters
    // gets [] rather than null.
    auto params = nlohmann::ordered_json::array();
    for (const auto& p : parameters) {
        switch (p.kind) {
            case AnalyticsParameter::Kind::Text:
                params.push_back({p.key, p.text ? nlohmann::ordered_json(*p.text) : nlohmann::ordered_json(nullptr)});
                break;
            case AnalyticsParameter::Kind::Integer: params.push_back({p.key, p.integer}); break;
            case AnalyticsParameter::Kind::Double: params.push_back({p.key, p.real}); break;
        }
    }
    line["params"] = std::move(params);
    // Newlines inside texts are escaped, so the event stays on one line, and invalid UTF-8 is
    // replaced instead of making dump throw.
    return AppendLine(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n");
}

bool AnalyticsEventLog::Append(std::string_view client, std::string_view eventName, const std::map<std::string, std::string>& values) {
    nlohmann::ordered_json line;
    line["client"] = client;
    line["event"] = eventName;
    // Becomes a JSON object with its keys in the map's sorted order.
    line["values"] = values;
    return AppendLine(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n");
}

bool AnalyticsEventLog::AppendLine(const std::string& line) {
    std::error_code ec;
    // The error is not looked at: if the folder is missing, the open below fails and reports it.
    std::filesystem::create_directories(_file.parent_path(), ec);
    const int fd = ::open(_file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        log::Warning("ANALYTICS :: cannot open " + _file.string() + ": " + std::strerror(errno));
        return false;
    }
    // The size to cut back to when the write fails partway; without it nothing is cut.
    struct stat before {};
    const bool sized = ::fstat(fd, &before) == 0;
    std::size_t written = 0;
    while (written < line.size()) {
        // A write may take fewer bytes than asked: after 60 of 100, the next one sends the last
        // 40.
        const ssize_t n = ::write(fd, line.data() + written, line.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    bool ok = written == line.size();
    if (!ok) {
        // A part of a line would make the file unreadable line by line: take it back.
        if (sized && ::ftruncate(fd, before.st_size) != 0) {
            // Nothing more can be done; the next reader skips the broken line.
        }
        log::Warning("ANALYTICS :: an event could not be written to " + _file.string());
    }
    ::close(fd);
    return ok;
}

}  // namespace engine::platform
