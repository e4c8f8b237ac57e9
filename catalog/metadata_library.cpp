#include "metadata_library.h"

#include <exiv2/bmffimage.hpp>
#include <exiv2/error.hpp>
#include <exiv2/tags.hpp>
#include <exiv2/xmp_exiv2.hpp>

#include <mutex>

namespace tessaly {
namespace {

MetadataGroups g_groups;
bool g_ready = false;
std::once_flag g_once;

// The XMP toolkit keeps shared state; the library takes this lock around it.
std::recursive_mutex g_xmpLock;

void LockXmp(void* lock, bool take) {
    auto* mutex = static_cast<std::recursive_mutex*>(lock);
    if (take) {
        mutex->lock();
    } else {
        mutex->unlock();
    }
}

void Prepare() {
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
    Exiv2::LogMsg::setHandler(nullptr);
    try {
        // HEIF, AVIF and CR3 files are read only when asked for.
        Exiv2::enableBMFF(true);
        Exiv2::XmpParser::initialize(LockXmp, &g_xmpLock);
        g_groups.exif = Exiv2::ExifKey("Exif.Photo.DateTimeOriginal").ifdId();
        g_groups.image = Exiv2::ExifKey("Exif.Image.DateTime").ifdId();
        g_ready = true;
    } catch (...) {
        g_ready = false;
    }
}

}  // namespace

bool PrepareMetadataLibrary() {
    std::call_once(g_once, Prepare);
    return g_ready;
}

const MetadataGroups& MetadataLibraryGroups() {
    return g_groups;
}

}  // namespace tessaly
