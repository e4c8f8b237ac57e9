#pragma once

#include <cstdint>
#include <vector>

#include "file_catalog.h"
#include "time_basis.h"

namespace tessaly {

// Sets the catalog's taken times of entries 0 to count - 1 to the capture
// time each file records (see ReadCaptureStamp), or to kNoCaptureTime. A file is read at
// most once in the life of the process for one identity (the entry's
// fingerprint of device, inode, size, modification and status change time):
// what it recorded is kept, and a file that changed is read again. Larger
// catalogs are read by two threads. The times of movie headers are read as
// videoTime says; the catalog's takenBasis tells how each instant was found,
// and its takenClock the wall clock each was shown in (for a file without a
// capture time, local time at its modification time) and the camera.
void ReadCaptureTimes(FileCatalog& catalog, std::int32_t count,
                      VideoTime videoTime = VideoTime::Auto);

// The capture times of entries 0 to count - 1 and their clocks, as
// ReadCaptureTimes reads them, leaving the catalog's own as they are: those
// it holds for every entry, else read for the purpose.
struct CaptureTimes {
    std::vector<std::int64_t> taken;
    std::vector<CaptureClock> clocks;
};
[[nodiscard]] CaptureTimes CaptureTimesOf(FileCatalog& catalog, std::int32_t count,
                                          VideoTime videoTime);

}  // namespace tessaly
