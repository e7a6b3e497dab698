#pragma once
#include <optional>
#include <string>

namespace engine {

// Reads a whole file that the game was given as data. Only a regular file is opened, and
// without waiting, so a FIFO, a device or a socket in its place is named rather than left
// to block start-up; one larger than `maxBytes` is refused. On failure returns nothing and
// sets `error` to "PATH: what is wrong", with `what` naming the kind of file ("art file").
std::optional<std::string> readRegularFile(const std::string& path, const std::string& what,
                                           size_t maxBytes, std::string& error);

}  // namespace engine
