#pragma once

#include <functional>
#include <string_view>

namespace tessaly {

// Calls visit with each name of the folder dir refers to ("." and ".." left
// out) until it returns false; the descriptor stays open for the caller.
void VisitNames(int dir, const std::function<bool(std::string_view)>& visit);

}  // namespace tessaly
