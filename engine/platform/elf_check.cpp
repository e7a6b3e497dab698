/*
 * Checks the structure of an ELF shared library from the outside in: identity, program headers,
 * segments, then the dynamic section. checkElfLibraryFile opens and sizes the file and hands
 * checkElfLibrary a reader over it, so the checks themselves know nothing of file descriptors. The
 * first check to fail ends the run with its reason. Later checks lean on earlier ones: a segment's
 * range is proved to lie within the file before the dynamic section is read through it.
 */
#include "engine/platform/elf_check.h"

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace engine {

namespace {

#if defined(__x86_64__)
constexpr int kMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr int kMachine = EM_AARCH64;
#else
constexpr int kMachine = -1;  // not checked
#endif

std::string num(uint64_t v) { return std::to_string(v); }

// Dynamic entries holding an address the loader reads through.
bool isAddressTag(int64_t tag) {
    switch (tag) {
        case DT_HASH: case DT_GNU_HASH: case DT_STRTAB: case DT_SYMTAB: case DT_RELA: case DT_REL:
        case DT_JMPREL: case DT_INIT: case DT_FINI: case DT_INIT_ARRAY: case DT_FINI_ARRAY:
        case DT_VERSYM: case DT_VERDEF: case DT_VERNEED:
            return true;
        default:
            return false;
    }
}

}  // namespace

std::string checkElfLibrary(const ReadAt& read, uint64_t size) {
    Elf64_Ehdr eh;
    if (size < sizeof eh || !read(0, &eh, sizeof eh))
        return "too short for a shared library (" + num(size) + " bytes)";
    if (std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0) return "not a shared library (no ELF header)";
    if (eh.e_ident[EI_CLASS] != ELFCLASS64 || eh.e_ident[EI_DATA] != ELFDATA2LSB ||
        eh.e_ident[EI_VERSION] != EV_CURRENT)
        return "built for another kind of machine (not 64-bit little-endian ELF)";
    if (eh.e_type != ET_DYN) return "not a shared library (ELF type " + num(eh.e_type) + ")";
    if (kMachine >= 0 && eh.e_machine != kMachine)
        return "built for another processor (ELF machine " + num(eh.e_machine) + ")";
    const std::string damaged = "damaged: ";
    // The headers are read straight into an array of Elf64_Phdr, so the entry size must match
    // exactly. PN_XNUM means the real count did not fit this field; such a file is refused.
    if (eh.e_phentsize != sizeof(Elf64_Phdr) || eh.e_phnum == 0 || eh.e_phnum == PN_XNUM)
        return damaged + "no usable program header table";
    const uint64_t phEnd = eh.e_phoff + uint64_t(eh.e_phnum) * sizeof(Elf64_Phdr);
    if (eh.e_phoff > size || phEnd > size)
        return damaged + "its program headers end at byte " + num(phEnd) + ", past the end of the file (" +
               num(size) + " bytes)";
    std::vector<Elf64_Phdr> ph(eh.e_phnum);
    if (!read(eh.e_phoff, ph.data(), ph.size() * sizeof(Elf64_Phdr))) return damaged + "cannot read its program headers";

    const Elf64_Phdr* dynamic = nullptr;
    int loads = 0;
    for (size_t i = 0; i < ph.size(); ++i) {
        const Elf64_Phdr& p = ph[i];
        if (p.p_type != PT_LOAD && p.p_type != PT_DYNAMIC) continue;
        const std::string seg = "segment " + num(i + 1);
        // Subtracting from size, once the offset is known to fit, avoids the overflow that
        // p_offset + p_filesz could hit. With size 1000 and offset 900, a segment of up to 100
        // bytes passes.
        if (p.p_offset > size || p.p_filesz > size - p.p_offset)
            return damaged + seg + " (bytes " + num(p.p_offset) + ".." + num(p.p_offset + p.p_filesz) +
                   ") lies past the end of the file (" + num(size) + " bytes)";
        if (p.p_filesz > p.p_memsz) return damaged + seg + " is larger in the file than in memory";
        if (p.p_type == PT_LOAD) {
            ++loads;
            // Address and offset must agree modulo the alignment: address 0x2e10 and offset 0x1e10
            // differ by 0x1000, which passes for alignment 0x1000. The unsigned difference may
            // wrap, but the remainder by a power of two stays right.
            if (p.p_align > 1 && ((p.p_align & (p.p_align - 1)) != 0 || (p.p_vaddr - p.p_offset) % p.p_align != 0))
                return damaged + seg + " is misaligned";
        } else {
            // Points into ph, which must not be resized from here on. With several dynamic
            // segments the last one is used.
            dynamic = &p;
        }
    }
    if (loads == 0) return damaged + "nothing to load";
    // A library stripped of its section headers (e_shnum 0) passes.
    if (eh.e_shnum != 0 && (eh.e_shentsize != sizeof(Elf64_Shdr) || eh.e_shoff > size ||
                            eh.e_shoff + uint64_t(eh.e_shnum) * sizeof(Elf64_Shdr) > size))
        return damaged + "its section headers lie past the end of the file (" + num(size) + " bytes)";
    if (!dynamic) return damaged + "no dynamic section";

    // Every address the dynamic section gives must fall in a loaded segment's bytes.
    auto mapped = [&](uint64_t addr) {
        // The bound is p_filesz, not p_memsz, so an address in a segment's zero-filled tail does
        // not count.
        for (auto& p : ph)
            if (p.p_type == PT_LOAD && addr >= p.p_vaddr && addr - p.p_vaddr < p.p_filesz) return true;
        return false;
    };
    std::vector<Elf64_Dyn> dyn(dynamic->p_filesz / sizeof(Elf64_Dyn));
    if (dyn.empty()) return damaged + "its dynamic section is empty";
    if (!read(dynamic->p_offset, dyn.data(), dyn.size() * sizeof(Elf64_Dyn))) return damaged + "cannot read its dynamic section";
    bool ended = false;
    // Entries after DT_NULL are ignored; running out of entries without meeting one is an error.
    for (auto& d : dyn) {
        if (d.d_tag == DT_NULL) {
            ended = true;
            break;
        }
        if (isAddressTag(d.d_tag) && !mapped(d.d_un.d_ptr))
            return damaged + "dynamic entry " + num(uint64_t(d.d_tag)) + " points outside its loaded segments";
    }
    if (!ended) return damaged + "its dynamic section has no end";
    return "";
}

std::string checkElfLibraryFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return "not a regular file";
    }
    auto read = [fd](uint64_t off, void* buf, size_t n) {
        size_t got = 0;
        while (got < n) {
            // pread may deliver less than asked, so the loop continues from what it has; 0 means
            // end of file and fails the read.
            ssize_t r = ::pread(fd, static_cast<char*>(buf) + got, n - got, off_t(off + got));
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) return false;
            got += size_t(r);
        }
        return true;
    };
    // The reader uses fd, so the descriptor is closed only after the check returns.
    std::string why = checkElfLibrary(read, uint64_t(st.st_size));
    ::close(fd);
    return why;
}

}  // namespace engine
