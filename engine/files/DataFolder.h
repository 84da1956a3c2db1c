#pragma once
// DataFolder: the writable folder of this run, where the game keeps its save file.
//  - The platform sets it at start: the --data folder when one is given, else the per-user data folder.
//  - Until it is set it is the working folder.

#include <filesystem>

namespace engine {

std::filesystem::path dataFolder();
void setDataFolder(std::filesystem::path folder);

}  // namespace engine
