#include "platform/headless.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <exception>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <utility>

#include "platform/files.h"

namespace rt {

// ---- Audio ----

void HeadlessAudio::play(const std::string& sound, double seconds, int loops) {
    channels_.push_back({sound, seconds * std::max(1, loops)});
    log_.add({ServiceLog::Entry::Sound, sound, {}, false});
}

void HeadlessAudio::stopAll() {
    channels_.clear();
    log_.add({ServiceLog::Entry::StopAll, {}, {}, false});
}

void HeadlessAudio::setVolume(double volume) {
    volume_ = volume;
    log_.add({ServiceLog::Entry::Volume, volume > 0 ? "1" : "0", {}, false});
}

void HeadlessAudio::advance(double seconds) {
    for (auto& c : channels_) c.remaining -= seconds;
    channels_.erase(std::remove_if(channels_.begin(), channels_.end(), [](const Channel& c) { return c.remaining <= 1e-9; }),
                    channels_.end());
}

bool HeadlessAudio::sounding(const std::string& sound) const {
    return std::any_of(channels_.begin(), channels_.end(), [&](const Channel& c) { return c.sound == sound; });
}

// ---- Stores ----

namespace {

// A store file as this game writes it: an object of true and false fields. `problem` says what made
// the file (or a field of it) unusable; an unusable file gives an empty object.
nlohmann::json readStoreFile(const std::filesystem::path& file, std::string* problem) {
    problem->clear();
    auto empty = nlohmann::json::object();
    SmallFile f = readSmallFile(file, {.maxBytes = FileStores::maxFileBytes});
    if (f.outcome == SmallFile::Missing) return empty;
    if (f.outcome == SmallFile::Refused) {
        *problem = f.reason;
        return empty;
    }
    auto j = nlohmann::json::parse(f.text, nullptr, false);
    if (j.is_discarded()) {
        *problem = "is not valid JSON (cut short?)";
        return empty;
    }
    if (!j.is_object()) {
        *problem = "does not hold an object of fields";
        return empty;
    }
    for (auto it = j.begin(); it != j.end();) {
        if (it->is_boolean()) {
            ++it;
            continue;
        }
        if (problem->empty()) *problem = "holds \"" + it.key() + "\", which is not true or false";
        it = j.erase(it);
    }
    return j;
}

std::string systemReason(int error) { return std::strerror(error); }

// Our temporary files: NAME.json.tmp-XXXXXX (and NAME.json.tmp from older versions).
bool isTemporaryName(const std::string& name) {
    auto at = name.rfind(".json.tmp");
    if (at == std::string::npos || at == 0) return false;
    std::string tail = name.substr(at + 9);
    return tail.empty() || (tail.size() == 7 && tail[0] == '-');
}

// Writes `text` to `file` so that a crash leaves either the old file or the new one. The temporary
// file is made fresh under a name of its own, so nothing planted in the folder can redirect the write.
// `folderMade` runs when the write had to make the folder.
std::optional<SaveFailure> writeAtomically(const std::filesystem::path& file, const std::string& text,
                                           const std::function<void(const std::filesystem::path&)>& beforeRename,
                                           const std::function<void()>& folderMade) {
    const std::filesystem::path dir = file.parent_path();
    if (dir.empty()) return SaveFailure{{}, {}, "there is no data folder to save in"};
    auto fault = [](const std::filesystem::path& where, int error) {
        return std::optional<SaveFailure>(SaveFailure{{}, where, systemReason(error)});
    };
    const std::string pattern = file.string() + ".tmp-XXXXXX";
    std::string tmp = pattern;
    int fd = ::mkostemp(tmp.data(), O_CLOEXEC);  // O_CREAT | O_EXCL: never an existing file or link
    if (fd < 0 && errno == ENOENT) {  // the folder is made the first time it is missing, not looked up at each save
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (ec) return fault(dir, ec.value());
        folderMade();
        tmp = pattern;
        fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    }
    if (fd < 0) return fault(dir, errno);
    auto abandon = [&](int error) {
        ::close(fd);
        ::unlink(tmp.c_str());
        return fault(file, error);
    };
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return abandon(errno);
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) return abandon(errno);
    if (::close(fd) != 0) {
        int error = errno;
        ::unlink(tmp.c_str());
        return fault(file, error);
    }
    if (beforeRename) beforeRename(tmp);
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        int error = errno;
        ::unlink(tmp.c_str());
        return fault(file, error);
    }
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return std::nullopt;
}

}  // namespace

// Every game on a data folder holds it shared while its stores are open; one that finds no other game
// holding it holds it alone for a moment first, to remove what a crash left. So a game never removes
// a temporary file that another game is about to rename into place.
class FileStores::FolderHold {
public:
    FolderHold() = default;
    FolderHold(const FolderHold&) = delete;
    FolderHold& operator=(const FolderHold&) = delete;
    ~FolderHold() { release(); }

    // Holds `dir` (again, if it was held: the folder may have been made anew); `alone` runs first when
    // no other game holds it. A folder that is not there yet is held once a save makes it.
    void take(const std::filesystem::path& dir, const std::function<void()>& alone) {
        release();
        fd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0) return;
        if (lock(LOCK_EX | LOCK_NB) && alone) alone();
        lock(LOCK_SH);  // waits only while another game clears the folder at its start
    }

private:
    bool lock(int how) {
        int r;
        while ((r = ::flock(fd_, how)) != 0 && errno == EINTR) {
        }
        return r == 0;
    }
    void release() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    int fd_ = -1;
};

// The thread that takes the stores' files to the disk, one write after another.
class FileStores::Writer {
public:
    struct Done {
        std::string store;
        std::optional<SaveFailure> failure;
    };

    // `folderMade` runs on the writer when a write has made the stores' folder.
    explicit Writer(std::function<void()> folderMade) : folderMade_(std::move(folderMade)), thread_([this] { run(); }) {}
    ~Writer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // Queues the write; the writer is woken for it at the next `take`, once per frame rather than in
    // the middle of a tick, and for every write of the frame at once.
    void write(const std::string& store, const std::filesystem::path& file, std::string text,
               std::function<void(const std::filesystem::path&)> beforeRename) {
        std::lock_guard lock(mutex_);
        unsent_ = true;
        auto queued = std::find_if(queue_.begin(), queue_.end(), [&](const Job& j) { return j.store == store; });
        if (queued != queue_.end()) {  // not begun: it goes with the newest fields
            queued->text = std::move(text);
            queued->beforeRename = std::move(beforeRename);
            return;
        }
        queue_.push_back({store, file, std::move(text), std::move(beforeRename)});
    }

    // Sends the queued writes on their way; then what the writes finished since the last call did, in
    // order; with `wait`, once every write is done.
    std::vector<Done> take(bool wait, std::exception_ptr* crash) {
        std::unique_lock lock(mutex_);
        if (std::exchange(unsent_, false)) wake_.notify_one();
        if (wait) idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
        if (crash) *crash = std::exchange(crash_, nullptr);
        return std::exchange(done_, {});
    }

private:
    struct Job {
        std::string store;
        std::filesystem::path file;
        std::string text;
        std::function<void(const std::filesystem::path&)> beforeRename;
    };

    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;  // stopping, and nothing left to write
            Job job = std::move(queue_.front());
            queue_.pop_front();
            busy_ = true;
            lock.unlock();
            std::optional<SaveFailure> failure;
            std::exception_ptr crash;
            try {
                failure = writeAtomically(job.file, job.text, job.beforeRename, folderMade_);
            } catch (...) {
                crash = std::current_exception();
            }
            lock.lock();
            busy_ = false;
            if (crash) {
                if (!crash_) crash_ = crash;
            } else {
                done_.push_back({job.store, std::move(failure)});
            }
            if (queue_.empty()) idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> queue_;
    std::vector<Done> done_;
    std::exception_ptr crash_;
    bool busy_ = false, stopping_ = false, unsent_ = false;
    std::function<void()> folderMade_;
    std::thread thread_;  // last: it starts once the rest is ready
};

class FileStores::FileStore : public Store {
public:
    FileStore(FileStores& owner, std::string name, std::filesystem::path file)
        : owner_(owner), name_(std::move(name)), file_(std::move(file)) {
        if (owner_.dir_.empty()) return;  // no data folder: nothing to read
        std::string problem;
        const nlohmann::json stored = readStoreFile(file_, &problem);
        for (const auto& [k, v] : stored.items()) fields_[k] = v.get<bool>();
        if (!problem.empty())
            std::cerr << "monkeystages: store \"" << name_ << "\": " << file_.string() << " " << problem
                      << (fields_.empty() ? "; it counts as empty\n" : "; that field is left out\n");
    }

    std::optional<bool> get(const std::string& field) const override {
        auto it = fields_.find(field);
        if (it == fields_.end()) return std::nullopt;
        return it->second;
    }

    void set(const std::string& field, bool value) override {
        fields_[field] = value;  // kept for the run whatever the disk says
        if (owner_.log_) owner_.log_->add({ServiceLog::Entry::StoreWrite, name_, field, value});
        nlohmann::json j = nlohmann::json::object();
        for (const auto& [k, v] : fields_) j[k] = v;
        owner_.writer_->write(name_, file_, j.dump() + "\n", owner_.beforeRename);
    }

private:
    FileStores& owner_;
    std::string name_;
    std::filesystem::path file_;
    std::map<std::string, bool> fields_;
};

FileStores::FileStores(std::filesystem::path dir, ServiceLog* log)
    : dir_(std::move(dir)), log_(log), hold_(std::make_unique<FolderHold>()) {
    // A temporary file of a game no longer running outlived a crash between its writing and its
    // rename: it is never a save.
    if (!dir_.empty())
        hold_->take(dir_, [this] {
            std::error_code ec;
            for (std::filesystem::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec))
                if (isTemporaryName(it->path().filename().string())) ::unlink(it->path().c_str());  // a link, not its target
        });
    writer_ = std::make_unique<Writer>([this] { hold_->take(dir_, {}); });
}

FileStores::~FileStores() {
    onSaveFailure = nullptr;  // whoever would tell the player may be gone already
    std::exception_ptr crash;
    for (const Writer::Done& d : writer_->take(true, &crash)) saved(d.store, d.failure);
}

void FileStores::poll() { report(false); }
void FileStores::flush() { report(true); }

void FileStores::report(bool wait) {
    std::exception_ptr crash;
    for (const Writer::Done& d : writer_->take(wait, &crash)) saved(d.store, d.failure);
    if (crash) std::rethrow_exception(crash);
}

void FileStores::saved(const std::string& store, const std::optional<SaveFailure>& failure) {
    if (!failure) {
        failing_.erase(store);
        return;
    }
    if (!failing_.insert(store).second) return;  // told already
    SaveFailure f = *failure;
    f.store = store;
    const std::string why = (f.path.empty() ? "" : f.path.string() + ": ") + f.reason;
    std::cerr << "monkeystages: store \"" << store << "\" could not be saved: " << why
              << "; progress lasts only for this run\n";
    if (log_) log_->add({ServiceLog::Entry::SaveFailed, store, why, false});
    if (onSaveFailure) onSaveFailure(f);
}

std::filesystem::path FileStores::fileFor(const std::string& name) const {
    bool plain = !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](unsigned char ch) {
        return std::isalnum(ch) || ch == '-' || ch == '_';
    });
    if (plain) return dir_ / (name + ".json");
    std::string hex = "x-";
    char buf[3];
    for (unsigned char ch : name) {
        std::snprintf(buf, sizeof buf, "%02x", ch);
        hex += buf;
    }
    return dir_ / (hex.substr(0, 200) + ".json");
}

Store& FileStores::open(const std::string& name) {
    auto it = open_.find(name);
    if (it != open_.end()) return *it->second;
    auto store = std::make_unique<FileStore>(*this, name, fileFor(name));
    return *open_.emplace(name, std::move(store)).first->second;
}

std::optional<bool> readStoreField(const std::filesystem::path& file, const std::string& field) {
    std::string problem;
    auto j = readStoreFile(file, &problem);
    if (!j.contains(field)) return std::nullopt;
    return j[field].get<bool>();
}

// ---- Browser, application, advertising ----

void RecordingBrowser::open(const std::string& address) { log_.add({ServiceLog::Entry::Open, address, {}, false}); }

void RecordingApplication::quit() {
    quit_ = true;
    log_.add({ServiceLog::Entry::Quit, {}, {}, false});
}

void AbsentAdvertising::optIn(const std::vector<std::string>& networks) {
    if (!log_) return;
    std::string list;
    for (const auto& n : networks) list += (list.empty() ? "" : ",") + n;
    log_->add({ServiceLog::Entry::OptIn, list, {}, false});
}

bool AbsentAdvertising::interstitialReady() {
    if (log_) log_->add({ServiceLog::Entry::AdReady, {}, {}, false});
    return false;
}

void AbsentAdvertising::showInterstitial() {
    if (log_) log_->add({ServiceLog::Entry::AdShow, {}, {}, false});
}

HeadlessServices::HeadlessServices(std::filesystem::path dataDir) : stores(std::move(dataDir), &log) {}

}  // namespace rt
