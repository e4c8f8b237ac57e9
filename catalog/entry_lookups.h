#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "file_catalog.h"
#include "file_identity.h"

namespace tessaly {

class LocalDays;

// Whether a failure to reach a path means something is there that the scan
// could not take: not when it is simply gone (or a link leads nowhere).
[[nodiscard]] bool LeavesSomethingOut(int error);

// An entry that could not be looked up: its place in the order added, and errno.
struct LookupFailure {
    std::size_t index;
    int error;
};

// The lookups of the entries a scan appends for one folder: each entry's file
// (a link followed) gives its modification time and identity when it is a
// regular file; the identity of any other entry stays 0. In a large folder
// on a local disk they begin while the folder is still being read, on a
// second thread, so that the reading and the lookups run side by side; on a
// file system where each request is a round trip, many are kept in flight
// once the folder is read.
class EntryLookups {
public:
    // Lookups relative to the folder open as dirFd, which stays open until
    // Finish returns; with withStamps, each entry's stamp is kept too.
    EntryLookups(int dirFd, bool withStamps);
    ~EntryLookups();
    EntryLookups(const EntryLookups&) = delete;
    EntryLookups& operator=(const EntryLookups&) = delete;

    // The entry just appended; it must stay in place until Finish returns,
    // and be left alone meanwhile.
    void Add(FileEntry& entry);
    // Looks up what is left, waits for every lookup and tells the entries
    // that could not be looked up, in the order added.
    [[nodiscard]] std::vector<LookupFailure> Finish();
    // After Finish, with stamps asked for: the stamp of the i-th entry added
    // (empty unless it is a regular file).
    [[nodiscard]] const FileIdentity& Stamp(std::size_t i) const;

private:
    // Entries handed on together: first is the place of the first of them.
    struct Batch {
        std::size_t first = 0;
        std::vector<FileEntry*> entries;
        std::vector<FileIdentity> stamps;
        std::vector<LookupFailure> failures;
    };

    void HandOn();
    // A batch handed on that no thread has taken, when more than `leave` wait
    // so; with wait, waits for one until no more come. Null when none.
    Batch* Take(std::size_t leave, bool wait);
    void LookUp(int dir, Batch& batch, LocalDays& local) const;
    // Looks up batches as they come until no more come.
    void Work();
    void LookUpInParts(Batch& batch, std::size_t parts);

    int m_dir;
    bool m_withStamps;
    std::size_t m_count = 0;
    bool m_roundTrips = false;
    std::deque<Batch> m_batches;              // the last one is filled by Add
    std::unique_ptr<LocalDays> m_readerDays;  // the times of the thread that reads the folder
    std::mutex m_lock;
    std::condition_variable m_ready;
    std::size_t m_handedOn = 0;  // the batches before the one filled
    std::size_t m_taken = 0;     // the batches a thread has taken to look up
    bool m_done = false;         // no more batches come
    std::jthread m_helper;
};

}  // namespace tessaly
