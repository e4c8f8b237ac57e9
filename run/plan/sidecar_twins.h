#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "file_catalog.h"

namespace tessaly {

// Settles which sidecars (.xmp, .thm, .aae) of the catalog's first count
// entries are imported already, given matched: for each entry, the name
// below destFolder of a file with its content, or an empty text. A sidecar
// is never left out for its own bytes alone (two pictures may well have
// sidecars of the same bytes): while a picture or movie of its shot runs,
// it runs too. When every one of them is imported, the sidecar's twin is
// the file with its content beside the twin of its shot ("IMG_00002.cr2"
// gives "IMG_00002.cr2.xmp"), or, without one there, the file matched names.
// A sidecar whose shot has no picture or movie in the batch keeps its match.
void MatchSidecarsToShots(const FileCatalog& catalog, std::int32_t count,
                          const std::string& destFolder, std::vector<std::string>& matched);

}  // namespace tessaly
