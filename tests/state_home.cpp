#include "state_home.h"

#include <cstdlib>

namespace tessaly::test {

StateHome::StateHome() {
    if (const char* previous = std::getenv("XDG_STATE_HOME")) {
        m_previous = previous;
    }
    setenv("XDG_STATE_HOME", m_folder.Path().c_str(), 1);
}

StateHome::~StateHome() {
    if (m_previous) {
        setenv("XDG_STATE_HOME", m_previous->c_str(), 1);
    } else {
        unsetenv("XDG_STATE_HOME");
    }
}

}  // namespace tessaly::test
