#pragma once

#include <optional>
#include <string>

#include "temp_folder.h"

namespace tessaly::test {

// Points $XDG_STATE_HOME and $XDG_DATA_HOME at a fresh temporary folder for
// as long as it lives, so that the journals of runs made by a test, and the
// trash that takes the files they replace, stay in it.
class StateHome {
public:
    StateHome();
    ~StateHome();
    StateHome(const StateHome&) = delete;
    StateHome& operator=(const StateHome&) = delete;

    [[nodiscard]] const std::string& Path() const { return m_folder.Path(); }

private:
    TempFolder m_folder;
    std::optional<std::string> m_previous;
    std::optional<std::string> m_previousData;
};

}  // namespace tessaly::test
