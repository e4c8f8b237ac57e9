#include "file_catalog.h"

namespace tessaly {

FileCatalog g_catalog;

}  // namespace tessaly
