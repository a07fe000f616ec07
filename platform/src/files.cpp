#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace rt {

namespace {

// What stands in the file's place, when it is not a regular file.
const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "is a directory";
    if (S_ISLNK(mode)) return "is a symbolic link";
    if (S_ISFIFO(mode)) return "is a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device";
    if (S_ISSOCK(mode)) return "is a socket";
    return "is not a regular file";
}

SmallFile refused(std::string reason) { return {SmallFile::Refused, {}, std::move(reason)}; }

SmallFile unreadable(int error) { return refused(std::string("cannot be read: ") + std::strerror(error)); }

SmallFile tooLarge(std::size_t maxBytes) { return refused("holds more than " + std::to_string(maxBytes) + " bytes"); }

// Looks at what stands at `file` without opening it (opening a device may already do something).
SmallFile look(const std::filesystem::path& file, const SmallFileRules& rules, struct stat* st) {
    int looked = rules.followSymlink ? ::stat(file.c_str(), st) : ::lstat(file.c_str(), st);
    if (looked != 0) {
        int error = errno;
        if (error != ENOENT && error != ENOTDIR) return unreadable(error);
        struct stat link {};
        if (rules.followSymlink && ::lstat(file.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
            return refused("is a symbolic link that leads nowhere");
        return {};
    }
    if (!S_ISREG(st->st_mode)) return refused(kindOf(st->st_mode));
    if (static_cast<std::size_t>(st->st_size) > rules.maxBytes) return tooLarge(rules.maxBytes);
    return {SmallFile::Read, {}, {}};
}

}  // namespace

SmallFile checkSmallFile(const std::filesystem::path& file, const SmallFileRules& rules) {
    struct stat st {};
    return look(file, rules, &st);
}

SmallFile readSmallFile(const std::filesystem::path& file, const SmallFileRules& rules) {
    struct stat st {};
    if (SmallFile seen = look(file, rules, &st); seen.outcome != SmallFile::Read) return seen;

    // The name may have been replaced since: what was opened is checked again, and a FIFO put there
    // in the meantime does not block the open.
    int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (rules.followSymlink ? 0 : O_NOFOLLOW);
    int fd = ::open(file.c_str(), flags);
    if (fd < 0) {
        if (errno == ENOENT) return {};
        return errno == ELOOP ? refused("is a symbolic link") : unreadable(errno);
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (::fstat(fd, &st) != 0) return unreadable(errno);
    if (!S_ISREG(st.st_mode)) return refused(kindOf(st.st_mode));

    // Room for what the file holds now and one byte more, which tells a file that grew past the limit;
    // a file that grows while it is read gets more room, up to that byte.
    SmallFile out{SmallFile::Read, {}, {}};
    const std::size_t most = rules.maxBytes + 1;
    out.text.resize(std::min(most, static_cast<std::size_t>(st.st_size) + 1));
    std::size_t got = 0;
    for (;;) {
        if (got == out.text.size()) {
            if (got == most) break;
            out.text.resize(std::min(most, got * 2));
        }
        ssize_t n = ::read(fd, out.text.data() + got, out.text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return unreadable(errno);
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got > rules.maxBytes) return tooLarge(rules.maxBytes);
    out.text.resize(got);
    return out;
}

}  // namespace rt
