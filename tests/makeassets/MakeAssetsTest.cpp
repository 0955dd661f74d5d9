// The asset tool: its command line, the icons it writes, and that it still makes exactly what is committed
// in data/.

#include "assets/DataFiles.h"
#include "sound/SoundId.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Every file makeassets writes, relative to the data folder: the models, textures and shaders, and every
// sound the game plays.
std::vector<std::string> DataFiles()
{
    std::vector<std::string> files(dataFiles.begin(), dataFiles.end());
    files.insert(files.end(), soundFiles.begin(), soundFiles.end());
    return files;
}

// The whole file as bytes; empty if it cannot be read.
std::string ReadBytes(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// A committed data file.
fs::path DataPath(const std::string& name)
{
    return fs::path(MAZE_DATA_DIR) / name;
}

// Runs makeassets with `arguments` (already quoted), its output sent to `log`; returns its exit status.
int RunMakeAssets(const std::string& arguments, const fs::path& log)
{
    std::string command =
        std::string("'") + MAKEASSETS_PATH + "' " + arguments + " > '" + log.string() + "' 2>&1";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// One fresh run of the tool into a temporary folder, shared by the comparisons.
class MakeAssetsOutput : public testing::TestWithParam<std::string> {
public:
    static std::unique_ptr<ScratchFolder> scratch;
    static fs::path folder;
    static int status;

    static void SetUpTestSuite()
    {
        scratch = std::make_unique<ScratchFolder>();
        folder = scratch->Root();
        status = RunMakeAssets("'" + (folder / "data").string() + "'", folder / "log.txt");
    }

    static void TearDownTestSuite() { scratch.reset(); }
};

std::unique_ptr<ScratchFolder> MakeAssetsOutput::scratch;
fs::path MakeAssetsOutput::folder;
int MakeAssetsOutput::status = -1;

TEST_P(MakeAssetsOutput, MatchesTheCommittedFileByteForByte)
{
    ASSERT_EQ(status, 0) << ReadBytes(folder / "log.txt");
    std::string made = ReadBytes(folder / "data" / GetParam());
    std::string committed = ReadBytes(DataPath(GetParam()));
    ASSERT_FALSE(committed.empty()) << GetParam() << " is missing from data/";
    EXPECT_TRUE(made == committed) << GetParam() << " differs: regenerate data/ with makeassets";
}

INSTANTIATE_TEST_SUITE_P(DataFiles, MakeAssetsOutput, testing::ValuesIn(DataFiles()));

struct ToolFailureCase {
    const char* name;
    std::string arguments;
    std::string output;
};

// A usage mistake or an output folder that cannot be made stops the tool with status 1 and one line.
TEST(MakeAssetsTool, RefusesBadCommandLinesAndUnwritableFolders)
{
    ScratchFolder scratch;
    const fs::path& folder = scratch.Root();
    std::ofstream(folder / "plain-file") << "not a folder";
    std::string blocked = (folder / "plain-file" / "data").string();
    const ToolFailureCase cases[] = {
        {"no folder", "", "Usage: makeassets OUTDIR\n"},
        {"two folders", "a b", "Usage: makeassets OUTDIR\n"},
        {"icons without a folder", "--icons", "Usage: makeassets OUTDIR\n"},
        {"a folder named like an option", "--icons -o", "Usage: makeassets OUTDIR\n"},
        {"Windows icon without a folder", "--windows-icon", "Usage: makeassets OUTDIR\n"},
        {"folder under a file", "'" + blocked + "'", "Failed to create folder \"" + blocked + "/models\""},
    };
    for (const ToolFailureCase& c : cases) {
        EXPECT_EQ(RunMakeAssets(c.arguments, folder / "log.txt"), 1) << c.name;
        EXPECT_EQ(ReadBytes(folder / "log.txt").substr(0, c.output.size()), c.output) << c.name;
    }
}

// A field of `count` bytes at `at` of a binary file: PNG writes its fields big-endian, the icon format
// little-endian.
enum class ByteOrder { Big, Little };
std::uint32_t Field(const std::string& bytes, size_t at, size_t count, ByteOrder order)
{
    std::uint32_t value = 0;
    for (size_t k = 0; k < count; ++k) {
        const size_t next = order == ByteOrder::Big ? at + k : at + count - 1 - k;
        value = value << 8 | std::uint8_t(bytes[next]);
    }
    return value;
}
std::uint32_t PngField(const std::string& bytes, size_t at) { return Field(bytes, at, 4, ByteOrder::Big); }
std::uint32_t IcoField(const std::string& bytes, size_t at, size_t count)
{
    return Field(bytes, at, count, ByteOrder::Little);
}

// The icon comes in every size the desktop's icon theme looks for, where the theme looks for it, as
// PNGs with an alpha channel (the tile's rounded corners are see-through).
TEST(MakeAssetsTool, WritesTheIconInEveryThemeSize)
{
    const ScratchFolder scratch;
    const fs::path& folder = scratch.Root();
    ASSERT_EQ(RunMakeAssets("--icons '" + (folder / "icons").string() + "'", folder / "log.txt"), 0)
        << ReadBytes(folder / "log.txt");
    for (std::uint32_t size : {16u, 22u, 24u, 32u, 48u, 64u, 128u, 256u}) {
        std::string name = std::to_string(size) + "x" + std::to_string(size);
        std::string png = ReadBytes(folder / "icons" / "hicolor" / name / "apps" / "maze.png");
        ASSERT_GE(png.size(), 33u) << name << " is missing";
        EXPECT_EQ(png.substr(0, 16), std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16)) << name;
        EXPECT_EQ(PngField(png, 16), size) << name;
        EXPECT_EQ(PngField(png, 20), size) << name;
        EXPECT_EQ(png[24], 8) << name << ": bits per channel";
        EXPECT_EQ(png[25], 6) << name << ": not RGBA";
    }
}

// The Windows program's icon: one .ico with a PNG picture for each size Windows shows, every directory
// entry pointing at the picture of its own size inside the file, and the resource script naming it.
TEST(MakeAssetsTool, WritesTheWindowsIconAndItsResourceScript)
{
    const ScratchFolder scratch;
    const fs::path& folder = scratch.Root();
    ASSERT_EQ(RunMakeAssets("--windows-icon '" + (folder / "win").string() + "'", folder / "log.txt"), 0)
        << ReadBytes(folder / "log.txt");
    EXPECT_EQ(ReadBytes(folder / "win" / "maze.rc"), "1 ICON \"maze.ico\"\n");
    const std::string ico = ReadBytes(folder / "win" / "maze.ico");
    const std::uint32_t sizes[] = {16, 24, 32, 48, 64, 128, 256};
    const size_t count = std::size(sizes);
    ASSERT_GE(ico.size(), 6 + 16 * count);
    EXPECT_EQ(IcoField(ico, 0, 2), 0u);
    EXPECT_EQ(IcoField(ico, 2, 2), 1u) << "not an icon";
    ASSERT_EQ(IcoField(ico, 4, 2), count);
    for (size_t i = 0; i < count; ++i) {
        const size_t entry = 6 + 16 * i;
        const std::uint32_t size = sizes[i];
        EXPECT_EQ(IcoField(ico, entry, 1), size % 256) << size;  // 0 stands for 256
        EXPECT_EQ(IcoField(ico, entry + 1, 1), size % 256) << size;
        EXPECT_EQ(IcoField(ico, entry + 6, 2), 32u) << size;
        const std::uint32_t length = IcoField(ico, entry + 8, 4);
        const std::uint32_t offset = IcoField(ico, entry + 12, 4);
        ASSERT_LE(size_t(offset) + length, ico.size()) << size;
        const std::string png = ico.substr(offset, length);
        ASSERT_GE(png.size(), 33u) << size;
        EXPECT_EQ(png.substr(0, 16), std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16)) << size;
        EXPECT_EQ(PngField(png, 16), size);
        EXPECT_EQ(PngField(png, 20), size);
        EXPECT_EQ(png[25], 6) << size << ": not RGBA";
    }
}

}  // namespace
