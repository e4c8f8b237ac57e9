#pragma once

#include <cstdint>

#include "file_catalog.h"
#include "time_basis.h"

namespace tessaly {

// Sets the catalog's taken times of entries 0 to count - 1 to the capture
// time each file records (see ReadCaptureStamp), or to kNoCaptureTime. A file is read at
// most once in the life of the process for one identity (the entry's
// fingerprint of device, inode, size, modification and status change time):
// what it recorded is kept, and a file that changed is read again. Larger
// catalogs are read by two threads. The times of movie headers are read as
// videoTime says; the catalog's takenBasis tells how each instant was found.
void ReadCaptureTimes(FileCatalog& catalog, std::int32_t count,
                      VideoTime videoTime = VideoTime::Auto);

}  // namespace tessaly
