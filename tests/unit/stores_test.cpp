// Stores: one per name, written atomically, unreadable files empty, failed writes kept for the run.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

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

TEST(Stores, SameNameSameStoreAndWritesReachTheDisk) {
    Dir d;
    rt::FileStores stores(d.path);
    rt::Store& a = stores.open("tql01");
    EXPECT_EQ(&a, &stores.open("tql01"));
    EXPECT_FALSE(a.get("tql01done").has_value());
    a.set("tql01done", true);
    EXPECT_EQ(rt::readStoreField(stores.fileFor("tql01"), "tql01done"), true);
    rt::FileStores later(d.path);
    EXPECT_EQ(later.open("tql01").get("tql01done"), true);
}

TEST(Stores, AnInterruptedWriteLeavesTheOldValue) {
    Dir d;
    rt::FileStores stores(d.path);
    stores.open("tql02").set("tql02done", true);
    stores.beforeRename = [](const fs::path&) { throw std::runtime_error("power cut"); };
    EXPECT_THROW(stores.open("tql02").set("tql02done", false), std::runtime_error);
    EXPECT_EQ(rt::readStoreField(stores.fileFor("tql02"), "tql02done"), true);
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
    EXPECT_EQ(rt::readStoreField(stores.fileFor("tql03"), "tql03done"), true);
}

TEST(Stores, FailedWriteIsReportedOnceAndKeptForTheRun) {
    // Even root cannot make a directory below a plain file.
    Dir d;
    fs::path blocked = d.path / "blocked";
    std::ofstream(blocked) << "a file, not a directory";
    rt::FileStores stores(blocked / "saves");
    rt::Store& s = stores.open("tql04");
    testing::internal::CaptureStderr();
    s.set("tql04done", true);
    s.set("tql04done", true);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(s.get("tql04done"), true);
    EXPECT_NE(err.find("tql04"), std::string::npos);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "reported once: " << err;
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
