// Cards through GIO's volume monitor: what is mounted, news of mounts, and
// the unmount and power-off that let a card be taken out.

#include <gio/gio.h>
#include <sys/statvfs.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "card_folder.h"
#include "cards.h"
#include "mount_users.h"
#include "text_routines.h"
#include "texts.h"

namespace tessaly {
namespace {

// Gives back one GObject reference, so that a unique_ptr can own what GIO hands over. A unique_ptr
// skips its deleter for null, which g_object_unref would not accept.
struct GUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
struct GFreeText {
    void operator()(gchar* text) const { g_free(text); }
};
using Text = std::unique_ptr<gchar, GFreeText>;

// The local path of a mount's top folder, or empty for one that has none.
std::string RootPath(GMount* mount) {
    // Both the root and the path string are the caller's to release. g_file_get_path returns null
    // for a location without a local path, and that becomes the empty string.
    const std::unique_ptr<GFile, GUnref> root(g_mount_get_root(mount));
    const Text path(root ? g_file_get_path(root.get()) : nullptr);
    return path ? std::string(path.get()) : std::string();
}

// Every mount the monitor lists, each held by its own reference.
std::vector<std::unique_ptr<GMount, GUnref>> Mounts(GVolumeMonitor* monitor) {
    std::vector<std::unique_ptr<GMount, GUnref>> mounts;
    GList* list = g_volume_monitor_get_mounts(monitor);
    for (GList* item = list; item != nullptr; item = item->next) {
        // The list comes with one reference per mount, which the unique_ptr takes over here.
        // g_list_free below then frees only the links; g_list_free_full with an unref would drop
        // each reference twice.
        mounts.emplace_back(static_cast<GMount*>(item->data));
    }
    g_list_free(list);
    return mounts;
}

// Names each program found on the card with its process id, for instance "viewer (4211), shell
// (977)". When the lookup finds none although GIO reports the mount busy, the text asks for the
// programs to be closed without naming them.
std::string BusyText(const std::string& label, const std::string& root) {
    std::string programs;
    for (const MountUser& user : ProgramsUsing(root)) {
        programs +=
            (programs.empty() ? "" : ", ") + user.name + " (" + std::to_string(user.pid) + ")";
    }
    if (programs.empty()) {
        return FillText(Translate("Cards",
                                  "「%"
                                  "1」は使用中のため取り出せません。使っているプログラムを閉じてか"
                                  "ら、もう一度取り出してください。"),
                        {label});
    }
    return FillText(Translate("Cards",
                              "「%"
                              "1」は次のプログラムが使っているため取り出せません。閉じてから、もう"
                              "一度取り出してください。\n%2"),
                    {label, programs});
}

}  // namespace

// Its address is the user data of the signal handlers, so they must be disconnected before it is
// freed.
struct DesktopCards::State {
    GVolumeMonitor* monitor = nullptr;
    std::function<void()> changed;
};

namespace {

// One ejection under way: what it works on and whom it answers. It outlives
// the service if need be; the answer then goes nowhere.
struct Ejection {
    std::weak_ptr<DesktopCards::State> service;
    // Mount and drive are owned here so that they live through the asynchronous calls, whatever
    // becomes of the service's own lists.
    std::unique_ptr<GMount, GUnref> mount;
    std::unique_ptr<GDrive, GUnref> drive;
    std::string label;
    std::string root;
    CardService::EjectDone done;

    // Answers if the service still exists, then deletes the object, which must therefore come from
    // `new`. Nothing may touch the ejection after this call.
    void Finish(const std::string& failure) {
        if (!service.expired() && done) {
            done(failure);
        }
        delete this;
    }

    // Takes over `error`: its message is copied into the text before it is freed. Finish comes
    // last because it deletes this object.
    void Failed(GError* error) {
        // Unmounting a plain mount ends in umount's own words: whoever holds
        // a file of the card is looked up here either way.
        std::string failure;
        if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_BUSY) || !ProgramsUsing(root).empty()) {
            failure = BusyText(label, root);
        } else {
            failure = FillText(Translate("Cards", "「%1」を取り出せませんでした: %2"),
                               {label, error->message});
        }
        g_error_free(error);
        Finish(failure);
    }
};

// Last step for a drive that can be stopped. Both outcomes report success.
void Stopped(GObject* source, GAsyncResult* result, gpointer data) {
    auto* ejection = static_cast<Ejection*>(data);
    GError* error = nullptr;
    // The card is unmounted already: a reader that cannot be powered off
    // still lets it be taken out.
    if (!g_drive_stop_finish(G_DRIVE(source), result, &error)) {
        g_error_free(error);
    }
    ejection->Finish({});
}

// Runs once the unmount has ended. Each path hands the ejection on exactly once, to Failed, to
// Stopped or to Finish, and each of those ends in its deletion, hence the returns.
void Unmounted(GObject* source, GAsyncResult* result, gpointer data) {
    auto* ejection = static_cast<Ejection*>(data);
    GMount* mount = G_MOUNT(source);
    GError* error = nullptr;
    const bool ok = g_mount_can_eject(mount)
                        ? g_mount_eject_with_operation_finish(mount, result, &error)
                        : g_mount_unmount_with_operation_finish(mount, result, &error);
    if (!ok) {
        ejection->Failed(error);
        return;
    }
    // A mount may have no drive, so the pointer is tested first. Power goes off only after the
    // unmount has succeeded, when nothing is left to be written.
    if (ejection->drive && g_drive_can_stop(ejection->drive.get())) {
        g_drive_stop(ejection->drive.get(), G_MOUNT_UNMOUNT_NONE, nullptr, nullptr, &Stopped,
                     ejection);
        return;
    }
    ejection->Finish({});
}

void MountsChanged(GVolumeMonitor*, GMount*, gpointer data) {
    auto* state = static_cast<DesktopCards::State*>(data);
    if (state->changed) {
        state->changed();
    }
}

}  // namespace

DesktopCards::DesktopCards() : m_state(std::make_shared<State>()) {
    m_state->monitor = g_volume_monitor_get();
}

DesktopCards::~DesktopCards() {
    // The monitor is shared within the process and may outlive this object, so the handlers go
    // first: a later signal would otherwise reach a freed State.
    g_signal_handlers_disconnect_by_data(m_state->monitor, m_state.get());
    g_object_unref(m_state->monitor);
}

std::vector<Card> DesktopCards::Cards() {
    std::vector<Card> cards;
    for (const auto& mount : Mounts(m_state->monitor)) {
        // A shadowed mount is one that another mount stands in for; listing both would offer the
        // same place twice.
        if (g_mount_is_shadowed(mount.get())) {
            continue;
        }
        const std::string root = RootPath(mount.get());
        const std::optional<std::string> media =
            root.empty() ? std::nullopt : CardMediaFolder(root);
        if (!media) {
            continue;
        }
        Card card;
        const Text name(g_mount_get_name(mount.get()));
        card.label = name ? name.get() : root;
        card.mountRoot = root;
        card.mediaFolder = *media;
        struct statvfs space {};
        // If statvfs fails, the card is still listed, with both sizes 0. Counts are in units of
        // f_frsize: 1,000,000 blocks of 4,096 bytes make 4,096,000,000 bytes, which needs the
        // 64-bit cast where the types are narrower.
        if (::statvfs(root.c_str(), &space) == 0) {
            card.capacity = static_cast<std::uint64_t>(space.f_blocks) * space.f_frsize;
            card.freeBytes = static_cast<std::uint64_t>(space.f_bavail) * space.f_frsize;
        }
        cards.push_back(std::move(card));
    }
    return cards;
}

void DesktopCards::Watch(std::function<void()> changed) {
    // Drops the handlers of an earlier Watch, so that one mount does not call the new callback
    // twice.
    g_signal_handlers_disconnect_by_data(m_state->monitor, m_state.get());
    m_state->changed = std::move(changed);
    for (const char* signal : {"mount-added", "mount-removed", "mount-changed"}) {
        g_signal_connect(m_state->monitor, signal, G_CALLBACK(&MountsChanged), m_state.get());
    }
}

// Finds the mount by the exact text of its root path and starts the unmount, which ends in
// Unmounted after this method has returned. `done` is moved only on a match, so it is still whole
// for the call after the loop, which answers before Eject returns.
void DesktopCards::Eject(const std::string& mountRoot, EjectDone done) {
    for (auto& mount : Mounts(m_state->monitor)) {
        if (RootPath(mount.get()) != mountRoot) {
            continue;
        }
        auto* ejection = new Ejection{m_state, nullptr, nullptr, {}, mountRoot, std::move(done)};
        const Text name(g_mount_get_name(mount.get()));
        ejection->label = name ? name.get() : mountRoot;
        ejection->drive.reset(g_mount_get_drive(mount.get()));
        // Ownership passes from the temporary vector, which dies on return, to the ejection.
        GMount* held = mount.release();
        ejection->mount.reset(held);
        if (g_mount_can_eject(held)) {
            g_mount_eject_with_operation(held, G_MOUNT_UNMOUNT_NONE, nullptr, nullptr, &Unmounted,
                                         ejection);
        } else {
            g_mount_unmount_with_operation(held, G_MOUNT_UNMOUNT_NONE, nullptr, nullptr, &Unmounted,
                                           ejection);
        }
        return;
    }
    // Gone already: nothing keeps it from being taken out.
    if (done) {
        done({});
    }
}

std::string DesktopCards::WaitForEject(const std::string& mountRoot) {
    bool finished = false;
    std::string failure;
    // The locals captured by reference stay alive because the loop below does not end before the
    // answer. When no mount matches, the answer comes inside Eject and the loop never runs.
    Eject(mountRoot, [&](const std::string& answer) {
        failure = answer;
        finished = true;
    });
    while (!finished) {
        g_main_context_iteration(nullptr, TRUE);
    }
    return failure;
}

std::string EjectedText(const std::string& label) {
    return FillText(Translate("Cards", "「%1」を取り出しました。カードを抜いてかまいません。"),
                    {label});
}

const Card* CardHolding(const std::vector<Card>& cards, const std::string& folder) {
    for (const Card& card : cards) {
        // The first match wins. The pointer leads into `cards` and holds only while that vector is
        // unchanged.
        if (SamePath(folder, card.mountRoot) || PathInside(folder, card.mountRoot)) {
            return &card;
        }
    }
    return nullptr;
}

}  // namespace tessaly
