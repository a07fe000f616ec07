#include "platform/headless.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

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

std::optional<nlohmann::json> readJsonFile(const std::filesystem::path& file, bool* unreadable) {
    *unreadable = false;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        *unreadable = true;
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    try {
        auto j = nlohmann::json::parse(ss.str());
        if (!j.is_object()) {
            *unreadable = true;
            return std::nullopt;
        }
        return j;
    } catch (const nlohmann::json::exception&) {
        *unreadable = true;
        return std::nullopt;
    }
}

// Writes `text` to `file` so that a crash leaves either the old file or the new one.
bool writeAtomically(const std::filesystem::path& file, const std::string& text,
                     const std::function<void(const std::filesystem::path&)>& beforeRename) {
    std::filesystem::path tmp = file;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    bool ok = ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    if (beforeRename) beforeRename(tmp);
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    int dfd = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace

class FileStores::FileStore : public Store {
public:
    FileStore(FileStores& owner, std::string name, std::filesystem::path file)
        : owner_(owner), name_(std::move(name)), file_(std::move(file)) {
        bool unreadable = false;
        if (auto j = readJsonFile(file_, &unreadable)) {
            for (const auto& [k, v] : j->items())
                if (v.is_boolean()) fields_[k] = v.get<bool>();
        } else if (unreadable) {
            std::cerr << "monkeystages: store \"" << name_ << "\": " << file_.string()
                      << " cannot be read; it counts as empty\n";
        }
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
        std::error_code ec;
        std::filesystem::create_directories(owner_.dir_, ec);
        if (!writeAtomically(file_, j.dump() + "\n", owner_.beforeRename)) {
            if (!reported_)
                std::cerr << "monkeystages: store \"" << name_ << "\" could not be written to " << file_.string()
                          << "; its values last only for this run\n";
            reported_ = true;
        }
    }

private:
    FileStores& owner_;
    std::string name_;
    std::filesystem::path file_;
    std::map<std::string, bool> fields_;
    bool reported_ = false;
};

FileStores::FileStores(std::filesystem::path dir, ServiceLog* log) : dir_(std::move(dir)), log_(log) {}
FileStores::~FileStores() = default;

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
    bool unreadable = false;
    auto j = readJsonFile(file, &unreadable);
    if (!j || !j->contains(field) || !(*j)[field].is_boolean()) return std::nullopt;
    return (*j)[field].get<bool>();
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
