#pragma once
// Headless services: they record what the game asked for, for tests and the script runner.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/name_hash.h"
#include "platform/services.h"

namespace rt {

// What the game asked of its services, in order: the script runner's log.
struct ServiceLog {
    struct Entry {
        enum Kind { Sound, StopAll, Volume, StoreWrite, SaveFailed, Open, OptIn, AdReady, AdShow, Quit } kind;
        std::string what;   // sound name, store name, address, network list
        std::string field;  // store field; for a failed save, the file or folder at fault and the reason
        bool value = false;
    };
    std::vector<Entry> entries;
    void add(Entry e) { entries.push_back(std::move(e)); }
    void clear() { entries.clear(); }
};

// Channels that last their sound's length in game time.
class HeadlessAudio : public Audio {
public:
    explicit HeadlessAudio(ServiceLog& log) : log_(log) {}
    void play(const std::string& sound, double seconds, int loops) override;
    void stopAll() override;
    void setVolume(double volume) override;
    double volume() const override { return volume_; }
    void advance(double seconds) override;
    bool sounding(const std::string& sound) const;
    bool silent() const { return channels_.empty(); }
    struct Channel {
        std::string sound;
        double remaining;
    };
    const std::vector<Channel>& channels() const { return channels_; }

private:
    ServiceLog& log_;
    std::vector<Channel> channels_;
    double volume_ = 1;
};

// A store write that did not reach the disk (the value is kept for the run).
struct SaveFailure {
    std::string store;
    std::filesystem::path path;  // the store's file, or the data folder where that is what failed; empty: none
    std::string reason;          // the system's words
};

// One file per store in a data directory, replaced atomically on every write. Only a regular file of
// at most `maxFileBytes` is read; anything else in a store's place counts as empty and is reported.
//
// A write takes effect in the store at once and goes to the disk on a writer thread of the stores' own,
// in the order of the writes (a store written again before its turn is written once, with its newest
// fields), so that a frame never waits for the disk. The game's loop sends a frame's writes on their way
// and hears what earlier writes did with `poll` (or `flush`) after its ticks; the stores' end waits for
// every write.
//
// Games on one data folder never spoil each other's writes: a game removes the temporary files that a
// crash left only when no other game has the folder open.
class FileStores : public Stores {
public:
    static constexpr std::size_t maxFileBytes = 4096;  // a store holds one field

    // `log` may be null (the desktop records nothing). Temporary files left by a crash are removed when
    // no other game holds the folder.
    // An empty `dir` is no data folder: nothing is read, and every save fails and is reported.
    FileStores(std::filesystem::path dir, ServiceLog* log = nullptr);
    // Waits for the writes still under way; their failures go to standard error and the log only.
    ~FileStores() override;
    Store& open(const std::string& name) override;
    // Sends the writes made since the last call to the writer, and reports the failures of the writes
    // done so far (see onSaveFailure), without waiting.
    void poll();
    // Waits until every write so far is on the disk, then reports as `poll` does. A throw from
    // `beforeRename` comes out here.
    void flush();
    // The file a store name maps to: names of letters, digits, '-' and '_' map to NAME.json,
    // anything else to a hex spelling of the name, so a name can never leave the directory.
    std::filesystem::path fileFor(const std::string& name) const;
    const std::filesystem::path& dir() const { return dir_; }
    // Test seam: runs on the writer after the new file is written and flushed, before it replaces the old
    // one. Throwing from it stands for a crash at that moment. Each write takes the seam as it is when
    // the store is set.
    std::function<void(const std::filesystem::path& temporary)> beforeRename;
    // Hears the first failed save of each store, and again only after a save of that store has
    // succeeded since: what the player is told. Every such failure also goes to standard error and,
    // with a log, into it.
    std::function<void(const SaveFailure&)> onSaveFailure;

private:
    class FileStore;
    class FolderHold;
    class Writer;
    void saved(const std::string& store, const std::optional<SaveFailure>& failure);
    void report(bool wait);
    std::filesystem::path dir_;
    ServiceLog* log_;
    std::set<std::string> failing_;  // the stores whose last save failed
    NameMap<std::unique_ptr<FileStore>> open_;  // found by name on every read
    std::unique_ptr<FolderHold> hold_;
    std::unique_ptr<Writer> writer_;  // last: it ends first, while the stores it writes for still exist
};

// Reads what a store file holds now, as the runner's `expect store` checks it.
std::optional<bool> readStoreField(const std::filesystem::path& file, const std::string& field);

class RecordingBrowser : public Browser {
public:
    explicit RecordingBrowser(ServiceLog& log) : log_(log) {}
    void open(const std::string& address) override;

private:
    ServiceLog& log_;
};

class RecordingApplication : public Application {
public:
    explicit RecordingApplication(ServiceLog& log) : log_(log) {}
    void quit() override;
    bool quitRequested() const { return quit_; }

private:
    ServiceLog& log_;
    bool quit_ = false;
};

// The advertising service where the device has none: opt in and show do nothing, never ready.
// With a log it records the calls (the runner's `expect adshown`, `expect optin`).
class AbsentAdvertising : public Advertising {
public:
    explicit AbsentAdvertising(ServiceLog* log = nullptr) : log_(log) {}
    void optIn(const std::vector<std::string>& networks) override;
    bool interstitialReady() override;
    void showInterstitial() override;

private:
    ServiceLog* log_;
};

// A test double that answers readiness as told and counts interstitials shown.
class RecordingAdvertising : public Advertising {
public:
    void optIn(const std::vector<std::string>& networks) override { optIns.push_back(networks); }
    bool interstitialReady() override { ++readyAsked; return ready; }
    void showInterstitial() override { ++shown; }
    bool ready = false;
    int readyAsked = 0;
    int shown = 0;
    std::vector<std::vector<std::string>> optIns;
};

// A complete headless set of services around one log, for tests and the runner.
struct HeadlessServices {
    explicit HeadlessServices(std::filesystem::path dataDir);
    ServiceLog log;
    HeadlessAudio audio{log};
    FileStores stores;
    RecordingBrowser browser{log};
    RecordingApplication app{log};
    AbsentAdvertising ads{&log};
    Services services() { return Services{audio, stores, browser, app, ads}; }
};

}  // namespace rt
