/*
 * Redirects two environment variables to a temporary folder on construction and puts back their
 * earlier state on destruction.
 */
#include "state_home.h"

#include <cstdlib>

namespace tessaly::test {

namespace {

// Copies the value, as a later setenv may invalidate getenv's pointer. Unset gives nullopt, which
// Restore tells apart from an empty value.
std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

void Restore(const char* name, const std::optional<std::string>& value) {
    if (value) {
        setenv(name, value->c_str(), 1);
    } else {
        unsetenv(name);
    }
}

}  // namespace

// The initializers save both variables before the body overwrites them.
StateHome::StateHome()
    : m_previous(Variable("XDG_STATE_HOME")), m_previousData(Variable("XDG_DATA_HOME")) {
    setenv("XDG_STATE_HOME", m_folder.Path().c_str(), 1);
    // Files a run replaces go to the trash below the data folder.
    setenv("XDG_DATA_HOME", m_folder.At("data").c_str(), 1);
}

// The body runs before m_folder is destroyed, so the variables are restored first.
StateHome::~StateHome() {
    Restore("XDG_STATE_HOME", m_previous);
    Restore("XDG_DATA_HOME", m_previousData);
}

}  // namespace tessaly::test
