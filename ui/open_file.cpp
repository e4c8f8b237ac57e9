/*
 * Decides by its extension whether a file may be opened, and hands it to the desktop's default
 * application. The caller takes the extension from OpenExtension, checks it with
 * IsBlockedExtension and then calls Open, which does no check itself.
 */
#include "open_file.h"

#include <gio/gio.h>

#include <algorithm>
#include <array>
#include <memory>

#include "text_routines.h"

namespace tessaly {
namespace {

// Blocked as written in small letters or wholly in capitals.
constexpr std::array<std::string_view, 6> kBlockedExactCase = {"exe", "com", "bat",
                                                               "dll", "scr", "lnk"};
// Blocked in any mix of small and capital letters: the programs and
// shortcuts of this desktop.
constexpr std::array<std::string_view, 3> kBlockedAnyCase = {"desktop", "sh", "appimage"};

std::string InCase(std::string_view text, CaseFold mode) {
    std::string changed(text);
    FoldCase(changed, mode);
    return changed;
}

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& list, std::string_view text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

// One deleter for three GLib types, chosen by overload. unique_ptr calls it for non-null pointers
// alone, which g_object_unref and g_error_free require.
struct GFree {
    void operator()(gchar* text) const { g_free(text); }
    void operator()(GFile* file) const { g_object_unref(file); }
    void operator()(GError* error) const { g_error_free(error); }
};

}  // namespace

std::string_view OpenExtension(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    // The result points into name, which must outlive it. "a.tar.gz" gives "gz"; for "a." the
    // start equals the length, which substr allows, giving an empty view.
    return dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
}

bool IsBlockedExtension(std::string_view extension) {
    const std::string lower = InCase(extension, CaseFold::ToLower);
    const bool oneCase = extension == lower || extension == InCase(extension, CaseFold::ToUpper);
    return (oneCase && Contains(kBlockedExactCase, lower)) || Contains(kBlockedAnyCase, lower);
}

OpenResult DesktopOpener::Open(const std::string& path) {
    const std::unique_ptr<GFile, GFree> file(g_file_new_for_path(path.c_str()));
    const std::unique_ptr<gchar, GFree> uri(g_file_get_uri(file.get()));
    GError* failure = nullptr;
    if (g_app_info_launch_default_for_uri(uri.get(), nullptr, &failure)) {
        return {true, 0};
    }
    // Takes ownership of the error GLib allocated, so it is freed after its code is copied out.
    const std::unique_ptr<GError, GFree> error(failure);
    return {false, error ? error->code : 0};
}

}  // namespace tessaly
