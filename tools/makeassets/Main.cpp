// makeassets OUTDIR: writes the game's nine data files into OUTDIR (models into OUTDIR/models).
// The output is the same, byte for byte, on every run; the committed data/ is made with it.

#include "BmpWriter.h"
#include "Crystal.h"
#include "Cube.h"
#include "Hammer.h"
#include "ObjWriter.h"
#include "ShaderText.h"
#include "StoneFloor.h"
#include "StoneWall.h"
#include "TorusKnot.h"
#include "TxtWriter.h"
#include "UvSphere.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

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

// Builds every file and writes it under `outDir`; false as soon as one cannot be written.
bool WriteAssets(const std::filesystem::path& outDir)
{
    const std::filesystem::path models = outDir / "models";
    const std::string obj = "made by makeassets";
    return WriteFile(models / "cube.txt", EncodeTxt(MakeCube())) &&
           WriteFile(models / "knot.txt", EncodeTxt(MakeTorusKnot(TorusKnotShape{}))) &&
           WriteFile(models / "mjolnir.obj", EncodeObj(MakeHammer(), "Key: a war hammer, " + obj)) &&
           WriteFile(models / "sphere.txt", EncodeTxt(MakeUvSphere(0.5f, 24, 16))) &&
           WriteFile(models / "goal_crystal.obj",
                     EncodeObj(MakeCrystal(0.5f, 0.8f, 0.24f), "Goal: a hexagonal crystal, " + obj)) &&
           WriteFile(outDir / "stone_wall.bmp", EncodeBmp(MakeStoneWall(256))) &&
           WriteFile(outDir / "stone_floor.bmp", EncodeBmp(MakeStoneFloor(256))) &&
           WriteFile(outDir / "textured-Vertex.glsl", VertexShaderText()) &&
           WriteFile(outDir / "textured-Fragment.glsl", FragmentShaderText());
}

}  // namespace

// Checks the one argument, makes OUTDIR/models and writes the files; exit status 1 on any failure.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::printf("Usage: makeassets OUTDIR\n");
        return 1;
    }
    std::filesystem::path outDir = argv[1];
    std::error_code error;
    std::filesystem::create_directories(outDir / "models", error);
    if (error) {
        std::printf("Failed to create folder \"%s\": %s. Exiting...\n", (outDir / "models").string().c_str(),
                    error.message().c_str());
        return 1;
    }
    return WriteAssets(outDir) ? 0 : 1;
}
