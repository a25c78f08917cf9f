#pragma once
// A peer's file written as ours replaces one: to a file beside it, flushed to the disk, then
// renamed over it.

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace kest::bench {

inline bool ReplaceDurably(const std::filesystem::path& path, std::string_view bytes) {
    const std::string temporary = path.string() + ".new";
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (descriptor < 0) return false;
    const bool written =
        ::write(descriptor, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
        ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && written && std::rename(temporary.c_str(), path.c_str()) == 0;
}

}  // namespace kest::bench
