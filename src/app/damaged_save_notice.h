#pragma once

#include <filesystem>

namespace tessara {

// Tells the player that the saved game could not be read, and where it was put.
void showDamagedSaveNotice(const std::filesystem::path& keptAs);

}  // namespace tessara
