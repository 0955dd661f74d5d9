// The unit tests run in the game's data folder, as the game does, wherever they are started from: the
// harness sets the game up from the models, textures and shaders there.

#include <filesystem>

namespace {

const bool inDataFolder = [] {
    std::filesystem::current_path(MAZE_DATA_DIR);
    return true;
}();

} // namespace
