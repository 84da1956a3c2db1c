#pragma once
// ContactSheet: one PNG showing many built pictures side by side, each on a checkerboard (so transparency
// shows) with its path under it, for looking at the whole set at once.

#include <filesystem>
#include <string>
#include <vector>

#include "Text.h"

namespace resgen {

void writeContactSheet(const std::filesystem::path& resDir, const std::vector<std::string>& paths,
                       const std::filesystem::path& out, const Faces& faces, int cell);

}  // namespace resgen
