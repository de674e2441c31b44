/*
 * Registers a copy of SQLite's default file system as the new default and swaps three methods of
 * each file opened through it. Those methods ask the living FaultyDisk for a fate, then pass the
 * call on, cut it or refuse it.
 */
#include "play/survival/FaultyDisk.hpp"

#include <sqlite3.h>

#include <map>

namespace ruvid::test {

using enum FaultyDisk::Fate;

namespace {

/// A kind of file's methods, with ours in place of those that change the disk.
struct WatchedMethods : sqlite3_io_methods {
    const sqlite3_io_methods* real;
};

// SQLite's callbacks carry no context, and a file may stay open longer than the disk lives.
FaultyDisk* disk = nullptr;
sqlite3_vfs* realSystem = nullptr;
sqlite3_vfs watchedSystem;
// Open files point into these entries, which a std::map never moves as it grows.
std::map<const sqlite3_io_methods*, WatchedMethods> watchedMethods;

FaultyDisk::Fate nextFate() {
    return disk ? disk->nextFate() : Done;
}

const sqlite3_io_methods& real(const sqlite3_file* file) {
    // The cast holds because open() gave the file a WatchedMethods.
    return *static_cast<const WatchedMethods*>(file->pMethods)->real;
}

int write(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
    const FaultyDisk::Fate fate = nextFate();
    if (fate == Refused)
        return SQLITE_IOERR_WRITE;
    // A torn write of 5 bytes passes on 3, and reports a full disk even if they arrived.
    const int status = real(file).xWrite(file, bytes, fate == Torn ? (count + 1) / 2 : count, offset);
    return fate == Torn ? SQLITE_FULL : status;
}

int flush(sqlite3_file* file, int flags) {
    return nextFate() == Done ? real(file).xSync(file, flags) : SQLITE_IOERR_FSYNC;
}

int truncate(sqlite3_file* file, sqlite3_int64 size) {
    return nextFate() == Done ? real(file).xTruncate(file, size) : SQLITE_IOERR_TRUNCATE;
}

int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* flagsGranted) {
    const int status = realSystem->xOpen(realSystem, name, file, flags, flagsGranted);
    // SQLite leaves this null when a file could not be opened.
    if (file->pMethods) {
        WatchedMethods& methods = watchedMethods[file->pMethods] = {*file->pMethods, file->pMethods};
        methods.xWrite = write;
        methods.xSync = flush;
        methods.xTruncate = truncate;
        file->pMethods = &methods;
    }
    return status;
}

} // namespace

FaultyDisk::FaultyDisk() {
    // Gives m_decide a function before any operation can ask it.
    heal();
    disk = this;
    realSystem = sqlite3_vfs_find(nullptr);
    watchedSystem = *realSystem;
    watchedSystem.zName = "faulty";
    watchedSystem.xOpen = open;
    sqlite3_vfs_register(&watchedSystem, /*makeDflt=*/true);
}

FaultyDisk::~FaultyDisk() {
    sqlite3_vfs_unregister(&watchedSystem);
    sqlite3_vfs_register(realSystem, /*makeDflt=*/true);
    // Files still open from now on get Done for every operation.
    disk = nullptr;
}

void FaultyDisk::script(std::function<Fate(int)> decide) {
    m_decide = std::move(decide);
    m_operations = 0;
    m_hasFailed = false;
}

void FaultyDisk::failAt(int first, Fate fate, bool forGood) {
    // With first 3, Torn and forGood, operations 1 and 2 are done, 3 is torn, and 4 onwards are
    // refused.
    script([=](int number) { return number == first ? fate : number > first && forGood ? Refused : Done; });
}

void FaultyDisk::heal() {
    script([](int) { return Done; });
}

FaultyDisk::Fate FaultyDisk::nextFate() {
    const Fate fate = m_decide(++m_operations);
    m_hasFailed |= fate != Done;
    return fate;
}

} // namespace ruvid::test
