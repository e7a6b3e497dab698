#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// Reads `n` bytes at `offset` of the file into `buf`; false if they are not all there.
using ReadAt = std::function<bool(uint64_t offset, void* buf, size_t n)>;

// Whether a file of `size` bytes looks like a whole shared library for this machine: its ELF
// header, its program headers, and every segment and dynamic entry the loader maps lie within
// the file. The platform loader maps a cut-short file and faults on the missing pages, so this
// runs first. "" when it holds, else why not.
std::string checkElfLibrary(const ReadAt& read, uint64_t size);

// The same for a file on disk (a regular file only).
std::string checkElfLibraryFile(const std::string& path);

}  // namespace engine
