#pragma once
// What a damaged disk, a half-copied install or a careless player leaves where the game expects a
// file, for the tests that check what the game makes of it; and the game run as a process of its own.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace testing_game {

// Makes one kind of spoiled file at `file`; `dir` is a scratch folder beside it for what a link names.
using Spoiler = std::function<void(const std::filesystem::path& file, const std::filesystem::path& dir)>;

struct Spoiled {
    const char* what;
    Spoiler make;
    const char* reason;  // what the game says of it
};

inline void makeSocket(const std::filesystem::path& file) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, file.c_str(), sizeof addr.sun_path - 1);
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) std::abort();
    ::close(fd);  // the socket file stays
}

// The things that are no regular file, each with what the game says of it.
inline std::vector<Spoiled> notRegularFiles() {
    namespace fs = std::filesystem;
    return {
        {"a directory", [](const fs::path& f, const fs::path&) { fs::create_directory(f); }, "is a directory"},
        {"a FIFO", [](const fs::path& f, const fs::path&) { ::mkfifo(f.c_str(), 0644); }, "is a FIFO"},
        {"a socket", [](const fs::path& f, const fs::path&) { makeSocket(f); }, "is a socket"},
        {"a dangling link", [](const fs::path& f, const fs::path& dir) { fs::create_symlink(dir / "gone", f); },
         "is a symbolic link that leads nowhere"},
        {"a link to a device", [](const fs::path& f, const fs::path&) { fs::create_symlink("/dev/zero", f); }, "is a device"},
    };
}

// Opens a FIFO at `file` for writing without blocking, so that a reader blocked on it gets its end.
inline void unblockFifo(const std::filesystem::path& file) {
    int fd = ::open(file.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
}

struct ProcessOutcome {
    int status = -1;  // the exit status; -1 when the process did not exit by itself
    std::string err;  // its standard error
};

// Runs the game with `args` (a shell's words), standard output discarded.
inline ProcessOutcome runGame(const std::string& args, const std::filesystem::path& scratch) {
    const std::filesystem::path errFile = scratch / "stderr.txt";
    const std::string command =
        "timeout 60 " + std::string(MS_BINARY) + " " + args + " </dev/null >/dev/null 2>" + errFile.string();
    const int raw = std::system(command.c_str());
    ProcessOutcome out;
    out.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(errFile);
    std::stringstream ss;
    ss << in.rdbuf();
    out.err = ss.str();
    std::filesystem::remove(errFile);
    return out;
}

}  // namespace testing_game
