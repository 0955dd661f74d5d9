// makeassets OUTDIR: writes the game's data files into OUTDIR (models into OUTDIR/models, sounds into
// OUTDIR/sounds).
// The output is the same, byte for byte, on every run; the committed data/ is made with it.
// makeassets --icons OUTDIR: writes the game's icon as PNGs in the layout of the desktop's icon theme,
// OUTDIR/hicolor/NxN/apps/maze.png; the build makes them for installing, they are not committed.
// makeassets --windows-icon OUTDIR: writes the icon as OUTDIR/maze.ico and the resource script
// OUTDIR/maze.rc that puts it into the Windows program.

#include "BmpWriter.h"
#include "Crystal.h"
#include "Cube.h"
#include "GameIcon.h"
#include "GameSounds.h"
#include "Hammer.h"
#include "IcoWriter.h"
#include "ObjWriter.h"
#include "PngWriter.h"
#include "ShaderText.h"
#include "StoneFloor.h"
#include "StoneWall.h"
#include "TorusKnot.h"
#include "TxtWriter.h"
#include "UvSphere.h"
#include "WavWriter.h"

#include "assets/DataFiles.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Writes `bytes` to `path` exactly (binary mode: no line-end translation); false on any failure.
bool WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::FILE* file = std::fopen(path.string().c_str(), "wb");
    if (file == nullptr) {
        std::printf("Failed to write file \"%s\". Exiting...\n", path.string().c_str());
        return false;
    }
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    written = std::fclose(file) == 0 && written;
    if (!written) {
        std::printf("Failed to write file \"%s\". Exiting...\n", path.string().c_str());
    }
    return written;
}

// Every sound of the game, where the game reads it under `outDir`.
bool WriteSounds(const std::filesystem::path& outDir)
{
    for (std::size_t id = 0; id < soundCount; ++id) {
        if (!WriteFile(outDir / soundFiles[id], EncodeWav(MakeSound(static_cast<SoundId>(id))))) {
            return false;
        }
    }
    return true;
}

// Builds every file and writes it under `outDir`; false as soon as one cannot be written.
bool WriteAssets(const std::filesystem::path& outDir)
{
    const auto model = [&](ModelId id) { return outDir / ModelFile(id); };
    const std::string obj = "made by makeassets";
    return WriteFile(model(ModelId::Cube), EncodeTxt(MakeCube())) &&
           WriteFile(model(ModelId::Knot), EncodeTxt(MakeTorusKnot(TorusKnotShape{}))) &&
           WriteFile(model(ModelId::Mjolnir), EncodeObj(MakeHammer(), "Key: a war hammer, " + obj)) &&
           WriteFile(model(ModelId::Sphere), EncodeTxt(MakeUvSphere(0.5f, 24, 16))) &&
           WriteFile(model(ModelId::GoalCrystal),
                     EncodeObj(MakeCrystal(0.5f, 0.8f, 0.24f), "Goal: a hexagonal crystal, " + obj)) &&
           WriteFile(outDir / wallTextureFile, EncodeBmp(MakeStoneWall(256))) &&
           WriteFile(outDir / floorTextureFile, EncodeBmp(MakeStoneFloor(256))) &&
           WriteFile(outDir / vertexShaderFile, VertexShaderText()) &&
           WriteFile(outDir / fragmentShaderFile, FragmentShaderText()) && WriteSounds(outDir);
}

// Makes `folder` and its parents; false, with a message, if it cannot.
bool MakeFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::printf("Failed to create folder \"%s\": %s. Exiting...\n", folder.string().c_str(),
                    error.message().c_str());
    }
    return !error;
}

// Draws the icon in every size the icon theme looks for and writes each where the theme expects it.
bool WriteIcons(const std::filesystem::path& outDir)
{
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        std::string sizeName = std::to_string(size) + "x" + std::to_string(size);
        std::filesystem::path folder = outDir / "hicolor" / sizeName / "apps";
        if (!MakeFolder(folder)) {
            return false;
        }
        std::string path = (folder / "maze.png").string();
        std::string error = SavePng(MakeGameIcon(size), path);
        if (!error.empty()) {
            std::printf("Failed to write file \"%s\": %s. Exiting...\n", path.c_str(), error.c_str());
            return false;
        }
    }
    return true;
}

// The icon file for the Windows program, in the sizes Windows shows, and the resource script naming it.
// The script names the icon without a folder: the resource compiler is told where to look.
bool WriteWindowsIcon(const std::filesystem::path& outDir)
{
    if (!MakeFolder(outDir)) {
        return false;
    }
    std::vector<IconPicture> pictures;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        std::string error;
        pictures.push_back({size, EncodePng(MakeGameIcon(size), error)});
        if (!error.empty()) {
            std::printf("Failed to make the %dx%d icon: %s. Exiting...\n", size, size, error.c_str());
            return false;
        }
    }
    // Windows shows a program's first icon as the program's own; SDL gives the same one to the window.
    const std::string script = "1 ICON \"maze.ico\"\n";
    return WriteFile(outDir / "maze.ico", EncodeIco(pictures)) && WriteFile(outDir / "maze.rc", script);
}

}  // namespace

// Checks the arguments, then writes the data files or the icons; exit status 1 on any failure.
int main(int argc, char** argv)
{
    const std::string mode = argc == 3 ? argv[1] : "";
    const bool icons = mode == "--icons";
    const bool windowsIcon = mode == "--windows-icon";
    // A folder name that looks like an option is a mistaken command line, not a folder to make.
    if ((argc != 2 && !icons && !windowsIcon) || argv[argc - 1][0] == '-') {
        std::printf("Usage: makeassets OUTDIR\n       makeassets --icons OUTDIR\n"
                    "       makeassets --windows-icon OUTDIR\n");
        return 1;
    }
    std::filesystem::path outDir = argv[argc - 1];
    if (icons) {
        return WriteIcons(outDir) ? 0 : 1;
    }
    if (windowsIcon) {
        return WriteWindowsIcon(outDir) ? 0 : 1;
    }
    return MakeFolder(outDir / "models") && MakeFolder(outDir / "sounds") && WriteAssets(outDir) ? 0 : 1;
}
