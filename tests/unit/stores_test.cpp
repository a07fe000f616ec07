// Stores: one per name, written atomically, unreadable files empty, failed writes kept for the run.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <cstring>
#include <functional>
#include <fstream>
#include <sstream>

#include "platform/headless.h"
#include "test_game.h"

namespace fs = std::filesystem;

namespace {

struct Dir {
    fs::path path = testing_game::scratchDir();
    ~Dir() {
        std::error_code ec;
        fs::permissions(path, fs::perms::owner_all, ec);
        fs::remove_all(path, ec);
    }
};

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<std::string> entries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Stores, SameNameSameStoreAndWritesReachTheDisk) {
    Dir d;
    rt::FileStores stores(d.path);
    rt::Store& a = stores.open("tql01");
    EXPECT_EQ(&a, &stores.open("tql01"));
    EXPECT_FALSE(a.get("tql01done").has_value());
    a.set("tql01done", true);
    stores.flush();
    EXPECT_EQ(rt::readStoreField(stores.fileFor("tql01"), "tql01done"), true);
    rt::FileStores later(d.path);
    EXPECT_EQ(later.open("tql01").get("tql01done"), true);
}

// The folder is made at the first save that finds it missing, also when it goes away during the run.
TEST(Stores, AMissingFolderIsMadeAtTheSave) {
    Dir d;
    rt::FileStores stores(d.path / "saves" / "deeper");
    rt::Store& s = stores.open("tql03");
    s.set("tql03done", true);
    stores.flush();
    EXPECT_EQ(rt::readStoreField(stores.fileFor("tql03"), "tql03done"), true);
    fs::remove_all(d.path / "saves");
    s.set("tql03done", false);
    stores.flush();
    EXPECT_EQ(rt::readStoreField(stores.fileFor("tql03"), "tql03done"), false);
}

TEST(Stores, AnInterruptedWriteLeavesTheOldValue) {
    Dir d;
    {
        rt::FileStores stores(d.path);
        stores.open("tql02").set("tql02done", true);
        stores.flush();
        stores.beforeRename = [](const fs::path&) { throw std::runtime_error("power cut"); };
        stores.open("tql02").set("tql02done", false);
        EXPECT_THROW(stores.flush(), std::runtime_error);
        EXPECT_EQ(rt::readStoreField(stores.fileFor("tql02"), "tql02done"), true);
    }  // the game that crashed is gone
    EXPECT_EQ(entries(d.path).size(), 2u) << "the temporary file outlives the crash";
    rt::FileStores nextRun(d.path);
    EXPECT_EQ(entries(d.path), std::vector<std::string>{"tql02.json"}) << "and goes at the next start";
}

// The game goes on while a save is on its way to the disk: a store written again before its turn is
// written once, with its newest value, and the end of the stores sends and waits for every write.
TEST(Stores, SavesGoToTheDiskWithoutHoldingTheGame) {
    Dir d;
    std::atomic<int> writes{0};
    std::promise<void> entered, release;
    std::shared_future<void> released = release.get_future().share();
    bool first = true;
    {
        rt::FileStores stores(d.path);
        stores.beforeRename = [&, released](const fs::path&) {
            if (writes++ == 0) {
                entered.set_value();
                released.wait();  // the disk is slow to take the first save
            }
        };
        rt::Store& a = stores.open("tql01");
        rt::Store& b = stores.open("tql02");
        testing_game::within(
            std::chrono::seconds(5),
            [&] {
                a.set("tql01done", true);
                stores.poll();  // as the game's loop does after its ticks
                entered.get_future().wait();
                a.set("tql01done", false);  // waits its turn behind the first
                b.set("tql02done", true);
                a.set("tql01done", true);  // goes with the one still waiting
                EXPECT_EQ(a.get("tql01done"), true);
                EXPECT_EQ(rt::readStoreField(stores.fileFor("tql02"), "tql02done"), std::nullopt) << "not on the disk yet";
            },
            [&] {
                if (std::exchange(first, false)) release.set_value();
            });
        if (std::exchange(first, false)) release.set_value();
    }
    EXPECT_EQ(writes, 3);
    rt::FileStores later(d.path);
    EXPECT_EQ(later.open("tql01").get("tql01done"), true);
    EXPECT_EQ(later.open("tql02").get("tql02done"), true);
    EXPECT_EQ(entries(d.path), (std::vector<std::string>{"tql01.json", "tql02.json"}));
}

TEST(Stores, UnreadableFileCountsAsEmpty) {
    Dir d;
    std::ofstream(d.path / "tql03.json") << "{ not json";
    rt::FileStores stores(d.path);
    testing::internal::CaptureStderr();
    rt::Store& s = stores.open("tql03");
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(s.get("tql03done").has_value());
    EXPECT_NE(err.find("tql03"), std::string::npos);
    s.set("tql03done", true);
    stores.flush();
    EXPECT_EQ(rt::readStoreField(stores.fileFor("tql03"), "tql03done"), true);
}

// Whatever stands in a store's place, the game starts, says why the file was not read, and the next
// save writes a good file there, touching nothing outside the data folder.
TEST(Stores, BadStoreFilesCountAsEmptyAndTheNextSaveWritesAGoodOne) {
    struct Case {
        const char* what;
        std::function<bool(const fs::path& store, const fs::path& outside)> make;  // false: cannot be made here
        const char* reported;  // in the start-up message; nullptr: nothing to report
        bool saved;            // the next save writes the file (a directory in its place stays)
    };
    auto text = [](std::string t) {
        return [t](const fs::path& store, const fs::path&) {
            std::ofstream(store, std::ios::binary) << t;
            return true;
        };
    };
    const Case cases[] = {
        {"a FIFO", [](const fs::path& store, const fs::path&) { return ::mkfifo(store.c_str(), 0644) == 0; },
         "is a FIFO", true},
        {"a link to a store outside",
         [](const fs::path& store, const fs::path& outside) {
             fs::create_symlink(outside, store);
             return true;
         },
         "is a symbolic link", true},
        {"a device",
         [](const fs::path& store, const fs::path&) { return ::mknod(store.c_str(), S_IFCHR | 0644, makedev(1, 3)) == 0; },
         "is a device", true},
        {"a directory", [](const fs::path& store, const fs::path&) { return fs::create_directory(store); },
         "is a directory", false},
        {"oversized", text("{\"tql01done\": true, \"pad\": \"" + std::string(5000, 'x') + "\"}"),
         "holds more than 4096 bytes", true},
        {"cut short", text("{\"tql01done\": tr"), "not valid JSON", true},
        {"a string for a field", text("{\"tql01done\": \"true\"}"), "not true or false", true},
        {"no object", text("[true]"), "does not hold an object", true},
        {"a link planted as the temporary file",
         [](const fs::path& store, const fs::path& outside) {
             fs::create_symlink(outside, store.string() + ".tmp");
             std::ofstream(store.string() + ".tmp-a1b2c3") << "left by a crash";
             return true;
         },
         nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Dir d;
        const fs::path data = d.path / "data", outside = d.path / "elsewhere.json";
        fs::create_directory(data);
        const std::string precious = "{\"tql01done\": true}\n";
        std::ofstream(outside) << precious;
        const fs::path store = data / "tql01.json";
        if (!c.make(store, outside)) {
            std::cout << "[ note ] " << c.what << " cannot be made here (" << std::strerror(errno) << "); case left out\n";
            continue;
        }
        std::vector<rt::SaveFailure> failures;
        std::string err;
        testing_game::within(
            std::chrono::seconds(5),
            [&] {
                testing::internal::CaptureStderr();
                rt::FileStores stores(data);
                stores.onSaveFailure = [&](const rt::SaveFailure& f) { failures.push_back(f); };
                rt::Store& s = stores.open("tql01");
                EXPECT_FALSE(s.get("tql01done").has_value());
                s.set("tql01done", false);
                EXPECT_EQ(s.get("tql01done"), false) << "kept for the run";
                stores.flush();
                err = testing::internal::GetCapturedStderr();
            },
            [&] {
                int fd = ::open(store.c_str(), O_WRONLY | O_NONBLOCK);  // a blocked reader of a FIFO gets its end
                if (fd >= 0) ::close(fd);
            });
        if (c.reported) {
            EXPECT_NE(err.find("\"tql01\": " + store.string() + " "), std::string::npos) << err;
            EXPECT_NE(err.find(c.reported), std::string::npos) << err;
        }
        EXPECT_EQ(contents(outside), precious);
        if (c.saved) {
            EXPECT_TRUE(failures.empty());
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(store)));
            EXPECT_EQ(rt::readStoreField(store, "tql01done"), false);
            EXPECT_EQ(entries(data), std::vector<std::string>{"tql01.json"}) << "no temporary left";
        } else {
            ASSERT_EQ(failures.size(), 1u);
            EXPECT_EQ(failures[0].store, "tql01");
            EXPECT_EQ(failures[0].path, store);
            EXPECT_EQ(failures[0].reason, std::strerror(EISDIR));
        }
    }
}

// Ways a save fails even for root, which permission bits do not stop: the player is told once, again
// only after a save has gone through, and the value lasts for the run.
TEST(Stores, AFailedSaveIsReportedOnceUntilASaveSucceeds) {
    struct Case {
        const char* what;
        std::function<fs::path(const fs::path& scratch)> dataDir;  // made ready so that store tql04 cannot be saved
        std::function<fs::path(const fs::path& data)> atFault;
        int error;
    };
    const Case cases[] = {
        {"a plain file where the data folder's parent should be",
         [](const fs::path& scratch) {
             std::ofstream(scratch / "blocked") << "a file, not a directory";
             return scratch / "blocked" / "saves";
         },
         [](const fs::path& data) { return data; }, ENOTDIR},
        {"a directory in place of the store file",
         [](const fs::path& scratch) {
             fs::create_directories(scratch / "saves" / "tql04.json");
             return scratch / "saves";
         },
         [](const fs::path& data) { return data / "tql04.json"; }, EISDIR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Dir d;
        const fs::path data = c.dataDir(d.path);
        rt::ServiceLog log;
        rt::FileStores stores(data, &log);
        std::vector<rt::SaveFailure> told;
        stores.onSaveFailure = [&](const rt::SaveFailure& f) { told.push_back(f); };
        testing::internal::CaptureStderr();
        rt::Store& s = stores.open("tql04");
        s.set("tql04done", true);
        stores.flush();
        s.set("tql04done", true);
        stores.flush();
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(s.get("tql04done"), true);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].store, "tql04");
        EXPECT_EQ(told[0].path, c.atFault(data));
        EXPECT_EQ(told[0].reason, std::strerror(c.error));
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1 + (c.error == EISDIR)) << "read, then saved once: " << err;
        EXPECT_NE(err.find(c.atFault(data).string() + ": " + std::strerror(c.error)), std::string::npos) << err;
        auto failedInLog = [&] {
            return std::count_if(log.entries.begin(), log.entries.end(),
                                 [](const auto& e) { return e.kind == rt::ServiceLog::Entry::SaveFailed; });
        };
        EXPECT_EQ(failedInLog(), 1);

        // Once the way is clear a save succeeds; the next failure is news again.
        std::error_code ec;
        fs::remove(d.path / "blocked", ec);
        fs::remove(data / "tql04.json", ec);
        s.set("tql04done", true);
        stores.flush();
        EXPECT_EQ(rt::readStoreField(stores.fileFor("tql04"), "tql04done"), true);
        EXPECT_EQ(told.size(), 1u);
        fs::remove_all(data);
        std::ofstream(data) << "a file where the folder was";
        testing::internal::CaptureStderr();
        s.set("tql04done", false);
        stores.flush();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(told.size(), 2u);
        EXPECT_EQ(failedInLog(), 2);
    }
}

// Each store tells of its own first failure, naming its file: a stage's completion failing after its
// tiny monkeys' save failed is news too. A save of one store that goes through re-arms that store alone.
TEST(Stores, EachStoresFirstFailedSaveIsTold) {
    Dir d;
    for (const char* store : {"tql04.json", "tqlmonkeyfound04.json"}) fs::create_directories(d.path / store);
    rt::FileStores stores(d.path);
    std::vector<std::string> told;  // the files named
    stores.onSaveFailure = [&](const rt::SaveFailure& f) { told.push_back(f.path.filename().string()); };
    auto save = [&](const char* store) {
        stores.open(store).set(std::string(store) + "done", true);
        stores.flush();
    };
    testing::internal::CaptureStderr();
    save("tqlmonkeyfound04");
    save("tql04");
    save("tqlmonkeyfound04");
    save("tql04");
    EXPECT_EQ(told, (std::vector<std::string>{"tqlmonkeyfound04.json", "tql04.json"}));
    fs::remove(d.path / "tql04.json");
    save("tql04");
    EXPECT_EQ(rt::readStoreField(stores.fileFor("tql04"), "tql04done"), true);
    fs::remove(d.path / "tql04.json");
    fs::create_directory(d.path / "tql04.json");
    save("tql04");
    save("tqlmonkeyfound04");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(told, (std::vector<std::string>{"tqlmonkeyfound04.json", "tql04.json", "tql04.json"}))
        << "told again after its success; the other store, still failing, is not";
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 5) << "two read at the start, three failures: " << err;
}

// Without a data folder nothing is read or written anywhere, the current directory included, and
// each store's first save is told as failed, with the reason.
TEST(Stores, NoDataFolderSavesNothingAndSaysSo) {
    Dir d;
    const fs::path was = fs::current_path();
    fs::current_path(d.path);
    std::ofstream("tql06.json") << "{\"tql06done\": true}\n";  // what a store would read here
    std::vector<rt::SaveFailure> told;
    testing::internal::CaptureStderr();
    {
        rt::FileStores stores("");
        stores.onSaveFailure = [&](const rt::SaveFailure& f) { told.push_back(f); };
        rt::Store& s = stores.open("tql06");
        EXPECT_FALSE(s.get("tql06done").has_value()) << "nothing read from the current directory";
        s.set("tql06done", false);
        EXPECT_EQ(s.get("tql06done"), false) << "kept for the run";
        stores.open("tql07").set("tql07done", true);
        stores.flush();
    }
    const std::string err = testing::internal::GetCapturedStderr();
    fs::current_path(was);
    EXPECT_EQ(entries(d.path), std::vector<std::string>{"tql06.json"});
    EXPECT_EQ(rt::readStoreField(d.path / "tql06.json", "tql06done"), true);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0].store, "tql06");
    EXPECT_EQ(told[1].store, "tql07");
    EXPECT_TRUE(told[0].path.empty());
    EXPECT_EQ(told[0].reason, "there is no data folder to save in");
    EXPECT_NE(err.find("\"tql06\" could not be saved: there is no data folder to save in"), std::string::npos) << err;
}

// A second game started on the data folder while the first has a save on its way (its temporary file
// written, not yet renamed) leaves that save alone, whether the folder was there at the first game's
// start or made by its first save. The second game is the real one, a process of its own.
TEST(Stores, ASecondGameOnTheFolderLeavesTheFirstOnesWritesAlone) {
    struct Case {
        const char* what;
        bool folderAtStart;
    };
    const Case cases[] = {{"the folder is there at the start", true}, {"the first save makes the folder", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Dir d;
        const fs::path data = d.path / "saves", script = d.path / "start.mks";
        std::ofstream(script) << "tick\n";
        if (c.folderAtStart) fs::create_directory(data);
        rt::FileStores stores(data);
        std::vector<rt::SaveFailure> failures;
        stores.onSaveFailure = [&](const rt::SaveFailure& f) { failures.push_back(f); };
        int second = -1;
        stores.beforeRename = [&](const fs::path& temporary) {
            ASSERT_TRUE(fs::exists(temporary));
            const std::string run = std::string(MS_BINARY) + " --script " + script.string() + " --data " + data.string();
            second = std::system(run.c_str());
            EXPECT_TRUE(fs::exists(temporary)) << "the second game removed a write on its way";
        };
        stores.open("tql05").set("tql05done", true);
        stores.flush();
        EXPECT_EQ(second, 0) << "the second game played";
        EXPECT_TRUE(failures.empty()) << failures.front().path << ": " << failures.front().reason;
        EXPECT_EQ(rt::readStoreField(stores.fileFor("tql05"), "tql05done"), true);
        EXPECT_EQ(entries(data), std::vector<std::string>{"tql05.json"});
    }
}

TEST(Stores, NamesCannotLeaveTheDirectory) {
    Dir d;
    rt::FileStores stores(d.path);
    for (const char* name : {"../escape", "/etc/passwd", "a/b", ""}) {
        fs::path f = stores.fileFor(name);
        EXPECT_EQ(f.parent_path(), d.path) << name;
    }
    EXPECT_EQ(stores.fileFor("tqlmonkeyfound07").filename(), "tqlmonkeyfound07.json");
}

TEST(Services, OnlyWebAddressesReachTheBrowser) {
    struct Case {
        const char* address;
        bool ok;
    };
    for (Case c : {Case{"https://example.org/0001.html", true}, Case{"http://example.org", true},
                   Case{"HTTPS://example.org", true}, Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                   Case{"https://", false}, Case{"https://a b", false}, Case{"ftp://x", false}})
        EXPECT_EQ(rt::isWebAddress(c.address), c.ok) << c.address;
}

}  // namespace
