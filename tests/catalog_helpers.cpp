/*
 * Builds small catalogs in memory from entries or bare names, and reads the names back as plain
 * vectors that a test can compare in one step.
 */
#include "catalog_helpers.h"

namespace tessaly::test {

FileCatalog CatalogOf(const std::vector<FileEntry>& entries) {
    FileCatalog catalog;
    for (const FileEntry& entry : entries) {
        catalog.Append(entry);
        // Count is raised by hand beside each Append; NamesOf and DestNamesOf read only the
        // entries below it.
        ++catalog.count;
    }
    return catalog;
}

FileCatalog CatalogOfNames(const std::vector<std::string>& names) {
    std::vector<FileEntry> entries;
    for (const std::string& name : names) {
        entries.push_back({"/src", name, name, "2003/07/18 08:46:26"});
    }
    return CatalogOf(entries);
}

std::vector<std::string> NamesOf(const FileCatalog& catalog) {
    std::vector<std::string> names;
    for (std::int32_t i = 0; i < catalog.count; ++i) {
        names.push_back(catalog.At(i).name);
    }
    return names;
}

std::vector<std::string> DestNamesOf(const FileCatalog& catalog) {
    std::vector<std::string> names;
    for (std::int32_t i = 0; i < catalog.count; ++i) {
        names.push_back(catalog.At(i).destName);
    }
    return names;
}

}  // namespace tessaly::test
