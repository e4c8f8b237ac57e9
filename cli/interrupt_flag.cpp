#include "interrupt_flag.h"

namespace tessaly {
namespace {

// Set from the signal handler: an atomic that is always lock-free may be.
CancelFlag g_interrupted{false};
static_assert(CancelFlag::is_always_lock_free);

void OnInterrupt(int) {
    g_interrupted.store(true);
}

}  // namespace

InterruptFlag::InterruptFlag() {
    g_interrupted.store(false);
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    if (sigaction(SIGINT, &action, &m_previous) != 0) {
        // Without the handler Ctrl+C ends the program as it always would.
        sigaction(SIGINT, nullptr, &m_previous);
    }
}

InterruptFlag::~InterruptFlag() {
    sigaction(SIGINT, &m_previous, nullptr);
}

const CancelFlag* InterruptFlag::Flag() const {
    return &g_interrupted;
}

}  // namespace tessaly
