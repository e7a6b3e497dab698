#include "engine/sound/vorbis_check.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>

#include "engine/platform/regular_file.h"
#include "engine/platform/sha256.h"
#include "engine/sound/ogg_file.h"

namespace engine {

namespace {

constexpr int kDecodeSeconds = 10;

const char* ovError(long code) {
    switch (code) {
        case OV_HOLE: return "a gap in the data";
        case OV_EREAD: return "a read error";
        case OV_EFAULT: return "an internal decoder fault";
        case OV_EIMPL: return "a feature the decoder lacks";
        case OV_EINVAL: return "an invalid argument";
        case OV_ENOTVORBIS: return "no Vorbis data";
        case OV_EBADHEADER: return "a bad Vorbis header";
        case OV_EVERSION: return "an unknown Vorbis version";
        case OV_ENOTAUDIO: return "not audio";
        case OV_EBADPACKET: return "a bad packet";
        case OV_EBADLINK: return "a broken link in the stream";
        case OV_ENOSEEK: return "a stream that cannot seek";
        default: return "an unknown error";
    }
}

struct Memory {
    const std::string* bytes;
    size_t at = 0;
};

size_t memRead(void* out, size_t size, size_t count, void* src) {
    auto* m = static_cast<Memory*>(src);
    if (size == 0 || m->at >= m->bytes->size()) return 0;
    size_t n = std::min(count, (m->bytes->size() - m->at) / size);
    std::memcpy(out, m->bytes->data() + m->at, n * size);
    m->at += n * size;
    return n;
}

// Like a file: a seek past the end succeeds, and reading there gives nothing.
int memSeek(void* src, ogg_int64_t off, int whence) {
    auto* m = static_cast<Memory*>(src);
    int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? int64_t(m->at) : int64_t(m->bytes->size());
    if (off < -base || off > (int64_t(1) << 40)) return -1;
    m->at = size_t(base + off);
    return 0;
}

long memTell(void* src) { return long(static_cast<Memory*>(src)->at); }

// sha256sum lines, "HASH  NAME", of a folder's sounds.sha256; read once per folder.
const std::map<std::string, std::string>& manifest(const std::string& folder) {
    static std::map<std::string, std::map<std::string, std::string>> byFolder;
    auto [it, fresh] = byFolder.try_emplace(folder);
    if (!fresh) return it->second;
    std::string error;
    auto text = readRegularFile(folder + "/sounds.sha256", "manifest", 1 << 20, error);
    if (!text) return it->second;
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);) {
        if (line.size() < 67 || line[64] != ' ' || (line[65] != ' ' && line[65] != '*')) continue;
        std::string hash = line.substr(0, 64);
        if (hash.find_first_not_of("0123456789abcdef") != std::string::npos) continue;
        it->second[line.substr(66)] = hash;
    }
    return it->second;
}

// Runs the decoder in a child process; its crash, hang or failure is only reported.
std::string decodeApart(const std::string& bytes) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return std::string("cannot start the decoder check (") + std::strerror(errno) + ")";
    pid_t pid = ::fork();
    if (pid < 0) {
        int e = errno;
        ::close(fds[0]);
        ::close(fds[1]);
        return std::string("cannot start the decoder check (") + std::strerror(e) + ")";
    }
    if (pid == 0) {
        ::close(fds[0]);
        // The decoder's own complaints, and any fault, are the parent's to report.
        int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) ::dup2(null, 2);
        for (int sig : {SIGFPE, SIGSEGV, SIGBUS, SIGILL, SIGABRT, SIGTERM, SIGINT}) std::signal(sig, SIG_DFL);
        rlimit cpu{kDecodeSeconds, kDecodeSeconds};
        ::setrlimit(RLIMIT_CPU, &cpu);
        std::string why = decodeVorbis(bytes);
        if (!why.empty() && ::write(fds[1], why.data(), why.size()) < 0) why = "?";
        ::_exit(why.empty() ? 0 : 1);
    }
    ::close(fds[1]);
    std::string why;
    bool late = false;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kDecodeSeconds);
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            late = true;
            break;
        }
        pollfd p{fds[0], POLLIN, 0};
        int r = ::poll(&p, 1, int(left.count()));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) continue;
        char buf[256];
        ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        if (why.size() < 1000) why.append(buf, size_t(n));
    }
    ::close(fds[0]);
    if (late) ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (late) return "the decoder did not finish in " + std::to_string(kDecodeSeconds) + " s";
    if (WIFSIGNALED(status))
        return "the decoder crashed on it (" + std::string(strsignal(WTERMSIG(status))) + ")";
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return "";
    return why.empty() ? "the decoder failed" : why;
}

}  // namespace

std::string decodeVorbis(const std::string& bytes) {
    Memory m{&bytes};
    ov_callbacks io{memRead, memSeek, nullptr, memTell};
    OggVorbis_File vf;
    if (int r = ov_open_callbacks(&m, &vf, nullptr, 0, io); r < 0)
        return std::string("not a Vorbis stream (") + ovError(r) + ")";
    // As the mixer does: it asks the format and the length, and seeks to the start before
    // reading, going on whether the seek worked or not (a damaged setup header can make the
    // reads after a failed seek fault).
    std::string why;
    const vorbis_info* vi = ov_info(&vf, -1);
    if (!vi || vi->channels < 1 || vi->rate < 1) why = "no channels or no sample rate";
    if (why.empty()) {
        ov_pcm_total(&vf, -1);
        ov_time_seek(&vf, 0.0);
    }
    char pcm[4096];
    int section = 0;
    while (why.empty()) {
        long n = ov_read(&vf, pcm, sizeof pcm, 0, 2, 1, &section);
        if (n == 0) break;
        if (n < 0) {
            why = std::string("decoding stopped at ") + ovError(n);
            break;
        }
    }
    ov_clear(&vf);
    return why;
}

namespace {

std::string checkHashedBytes(const std::string& path, const std::string& bytes, const std::string& hash) {
    if (std::string e = checkOggBytes(path, bytes); !e.empty()) return e;
    namespace fs = std::filesystem;
    fs::path p(path);
    const auto& known = manifest(p.parent_path().string());
    if (auto it = known.find(p.filename().string()); it != known.end() && it->second == hash) return "";
    // The same bytes under another name decode the same way: one check each.
    static std::map<std::string, std::string> verdicts;
    auto [v, fresh] = verdicts.try_emplace(hash);
    if (fresh) v->second = decodeApart(bytes);
    return v->second.empty() ? "" : path + ": cannot decode sound file: " + v->second;
}

}  // namespace

std::string checkSoundFile(const std::string& path, std::string* playable, std::string* sha256) {
    std::string error;
    auto bytes = readRegularFile(path, "sound file", kMaxSoundFileBytes, error);
    if (!bytes) return error;
    std::string hash = sha256Hex(*bytes);
    std::string verdict = checkHashedBytes(path, *bytes, hash);
    if (!verdict.empty()) return verdict;
    if (playable) *playable = std::move(*bytes);
    if (sha256) *sha256 = std::move(hash);
    return "";
}

std::string checkSoundBytes(const std::string& path, const std::string& bytes) {
    return checkHashedBytes(path, bytes, sha256Hex(bytes));
}

std::string rereadSoundFile(const std::string& path, const std::string& sha256, std::string& bytes) {
    std::string error;
    auto read = readRegularFile(path, "sound file", kMaxSoundFileBytes, error);
    if (!read) return error;
    // What was checked is what the decoder gets: a file changed since is not decoded.
    if (sha256Hex(*read) != sha256) return path + ": the sound file changed after it was checked";
    bytes = std::move(*read);
    return "";
}

}  // namespace engine
