/*
 * Reads a data file whole into a string, within a size limit. The file is opened first and then
 * examined through its descriptor, so the type and size tested belong to the very file that is
 * read. Failures go through one helper that fills in the error and returns nothing.
 */
#include "engine/platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

const char* kindOf(mode_t m) {
    if (S_ISDIR(m)) return "a folder";
    if (S_ISFIFO(m)) return "a FIFO";
    if (S_ISSOCK(m)) return "a socket";
    if (S_ISCHR(m) || S_ISBLK(m)) return "a device";
    return "not a regular file";
}

}  // namespace

// An empty file succeeds with an empty string, so test the optional and not the text. error is
// left untouched on success.
std::optional<std::string> readRegularFile(const std::string& path, const std::string& what,
                                           size_t maxBytes, std::string& error) {
    auto fail = [&](const std::string& why) -> std::optional<std::string> {
        error = path + ": " + why;
        return std::nullopt;
    };
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return fail(what + " not found");
        return fail("cannot open the " + what + " (" + std::strerror(errno) + ")");
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        std::string kind = kindOf(st.st_mode);
        ::close(fd);
        // A folder gives "is a folder, not a regular file"; the comparison keeps the fallback text
        // from appearing twice.
        return fail("is " + (kind == std::string("not a regular file") ? "" : kind + ", ") + "not a regular file");
    }
    if (size_t(st.st_size) > maxBytes) {
        ::close(fd);
        return fail("the " + what + " is too large (" + std::to_string(st.st_size) + " bytes; at most " +
                    std::to_string(maxBytes) + ")");
    }
    std::string text(size_t(st.st_size), '\0');
    size_t got = 0;
    // The size taken from fstat bounds the read: bytes appended meanwhile are left out, and a
    // short read simply goes round again.
    while (got < text.size()) {
        ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved first because close may overwrite errno.
            int e = errno;
            ::close(fd);
            return fail("cannot read the " + what + " (" + std::strerror(e) + ")");
        }
        if (n == 0) break;  // shrank while being read
        got += size_t(n);
    }
    ::close(fd);
    text.resize(got);
    return text;
}

}  // namespace engine
