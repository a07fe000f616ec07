// Whether a clue comes before its lock on every way, on room graphs written by hand: a clue in the lock's
// room, in the first room or in a room every way passes comes before it; a clue on one of two ways, or
// none, does not.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "lock_ways.h"

namespace {

TEST(LockWays, AClueComesBeforeItsLockOnlyWhereEveryWayPassesIt) {
    struct Case {
        const char* what;
        std::map<int, std::set<int>> leads;
        std::set<int> lockRooms, clueRooms;
        size_t faults;
    } cases[] = {
        {"in the lock's room", {{1, {2}}, {2, {1, 3}}, {3, {2}}}, {3}, {3}, 0},
        {"in the first room", {{1, {2}}, {2, {3}}}, {3}, {1}, 0},
        {"in the one room between", {{1, {2}}, {2, {1, 3}}, {3, {2}}}, {3}, {2}, 0},
        {"on one of two ways", {{1, {2, 3}}, {2, {3}}, {3, {1}}}, {3}, {2}, 1},
        {"in a room reached only past the lock", {{1, {2}}, {2, {3}}}, {2}, {3}, 1},
        {"seen nowhere", {{1, {2}}}, {2}, {}, 1},
        {"a lock met in two rooms, one of them before its clue", {{1, {2, 3}}, {2, {3}}}, {1, 3}, {3}, 1},
        {"a lock met in no room", {{1, {2}}}, {}, {2}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lock_ways::Ways ways;
        ways.first = 1;
        ways.leads = c.leads;
        for (int r = 1; r <= 3; ++r) ways.names[r] = "room " + std::to_string(r);
        ways.lockRooms = {c.lockRooms};
        ways.clueRooms = {c.clueRooms};
        lock_clues::Lock lock;
        lock.check = "lock";
        EXPECT_EQ(lock_ways::cluesAfterTheirLocks(ways, {lock}).size(), c.faults);
    }
}

}  // namespace
