/*
 * Defines the shared selection state, starting with no row handled.
 */
#include "selection_state.h"

namespace tessaly {

int g_lastSelected = -1;
std::string g_selectedPath;

}  // namespace tessaly
