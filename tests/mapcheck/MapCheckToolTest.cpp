// The mapcheck program as a map author runs it: the shipped maps, exit statuses, and numbered pictures.

#include "support/ScratchFolder.h"
#include "support/ToolRun.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs mapcheck with `arguments` (already quoted for the shell) and collects its output and exit status.
ToolRun RunMapCheck(const std::string& arguments)
{
    return RunTool(MAPCHECK_PATH, arguments);
}

// A scratch folder with map files written into it, removed afterwards.
class MapCheckToolTest : public testing::Test {
protected:
    // Writes a map file and returns its quoted path.
    std::string Write(const std::string& name, const std::string& text)
    {
        // The single quotes keep a path with spaces as one shell word; a name that itself holds a
        // single quote would break out of them.
        return "'" + scratch.Write(name, text) + "'";
    }

    ScratchFolder scratch;
    // Must stay declared after scratch: members are initialised in declaration order, and this one
    // calls scratch.Root().
    const fs::path& folder = scratch.Root();
};

// From S at column 1 the way runs over key a at column 2 to G at column 3, which is the "2 steps"
// expected further down. In the unsolvable map a wall takes the middle cell.
const std::string solvable = "5 3\nWWWWW\nWSaGW\nWWWWW\n";
const std::string unsolvable = "5 3\nWWWWW\nWSWGW\nWWWWW\n";

TEST_F(MapCheckToolTest, EveryShippedMapIsSolvable)
{
    int maps = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(MAZE_DATA_DIR)) {
        const std::string name = entry.path().filename().string();
        // rfind with position 0 serves as a prefix test, so only names of the form map*.txt pass
        // and the folder's other files are skipped.
        if (name.rfind("map", 0) != 0 || entry.path().extension() != ".txt") {
            continue;
        }
        ++maps;
        const ToolRun run = RunMapCheck("'" + entry.path().string() + "'");
        EXPECT_EQ(run.status, 0) << name << "\n" << run.output;
        EXPECT_NE(run.output.find(": solvable in "), std::string::npos) << name;
        EXPECT_EQ(run.output.find(": problem: "), std::string::npos) << name << "\n" << run.output;
    }
    // Without this count the test would pass with nothing checked if the folder held no matching
    // file.
    EXPECT_GE(maps, 3);
}

struct StatusCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters and digits.
    std::string name;
    std::vector<std::string> maps;  // "ok", "bad" (not solvable), "missing"
    int status;
};

// The fixture already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class MapCheckStatusTest : public MapCheckToolTest, public testing::WithParamInterface<StatusCase> {};

TEST_P(MapCheckStatusTest, ExitStatusIsTheWorstMap)
{
    std::string arguments;
    for (const std::string& kind : GetParam().maps) {
        if (kind == "missing") {
            arguments += " '" + (folder / "missing.txt").string() + "'";
        } else {
            // The length of the arguments so far makes each file name different: the first map is
            // ok0.txt, and the string has grown by the time the next is named. Any kind other than
            // "ok" or "missing" is written as unsolvable.
            arguments +=
                " " + Write(kind + std::to_string(arguments.size()) + ".txt", kind == "ok" ? solvable : unsolvable);
        }
    }
    EXPECT_EQ(RunMapCheck(arguments).status, GetParam().status);
}

// The statuses rank 1 over 2 over 0. The order within the cases matters: "bad" sits between two
// "ok" maps, and "missing" comes before "bad", so returning just the last map's status would fail
// both.
INSTANTIATE_TEST_SUITE_P(Maps, MapCheckStatusTest,
                         testing::Values(StatusCase{"Solvable", {"ok", "ok"}, 0},
                                         StatusCase{"OneNotSolvable", {"ok", "bad", "ok"}, 2},
                                         StatusCase{"OneMissing", {"ok", "missing"}, 1},
                                         StatusCase{"MissingBeatsNotSolvable", {"missing", "bad"}, 1}),
                         [](const testing::TestParamInfo<StatusCase>& info) { return info.param.name; });

TEST_F(MapCheckToolTest, MissingMapPrintsTheGameMessageAndGoesOn)
{
    const std::string missing = (folder / "missing.txt").string();
    const ToolRun run = RunMapCheck("'" + missing + "' " + Write("ok.txt", solvable));
    EXPECT_EQ(run.status, 1);
    // The closing "Row 0: WWWWW" already belongs to ok.txt, which shows that the run carried on to
    // the next map straight after the failed one.
    const std::string expected = "Failed to open file \"" + missing + "\". Exiting.\n" + missing +
                                 ": not loaded: the game would stop with the message above\nRow 0: WWWWW\n";
    EXPECT_EQ(run.output.rfind(expected, 0), 0u) << run.output;
    EXPECT_NE(run.output.find("ok.txt: solvable in 2 steps"), std::string::npos) << run.output;
}

// A map as Windows tools may save it: the encoding is named first, then the game's own message.
TEST_F(MapCheckToolTest, MapInAnotherEncodingIsNamedBeforeTheGamesMessage)
{
    const std::string utf16 = "saved as UTF-16: save it as UTF-8";
    // The explicit lengths keep the zero bytes, since a string built from a bare literal ends at
    // the first one. The literals are split so that an escape can't swallow the digit after it:
    // \xFE or \0 followed directly by 5 would read as one longer escape.
    const std::pair<std::string, std::string> cases[] = {
        {std::string("\xFF\xFE" "5\0 \0" "3\0\r\0\n\0", 12), utf16},  // PowerShell's >: UTF-16 LE with a mark
        {std::string("\xFE\xFF\0" "5\0 \0" "3\0\n", 10), utf16},      // UTF-16 BE with a mark
        {std::string("5\0 \0" "3\0\n\0", 8), utf16},                    // UTF-16 LE without one
        {"\xEF\xBB\xBF" + solvable, "starts with a UTF-8 byte-order mark: save it as UTF-8 without one"},
    };
    for (const auto& [text, problem] : cases) {
        const std::string path = scratch.Write("encoded.txt", text);
        const ToolRun run = RunMapCheck("'" + path + "'");
        EXPECT_EQ(run.status, 1) << problem;
        // The whole output is compared, so the order is fixed too: the encoding problem, the
        // game's message, then the verdict.
        EXPECT_EQ(run.output, path + ": problem: " + problem +
                                  "\nMap header must start with the width and the height as two whole numbers. "
                                  "Exiting...\n" +
                                  path + ": not loaded: the game would stop with the message above\n");
    }
}

TEST_F(MapCheckToolTest, BadCommandLinePrintsUsage)
{
    // In turn: no map at all, an unknown option, and --png without its file name.
    for (const std::string arguments : {"", "--frobnicate x.txt", "--png"}) {
        const ToolRun run = RunMapCheck(arguments);
        EXPECT_EQ(run.status, 1) << arguments;
        EXPECT_EQ(run.output.rfind("Usage: mapcheck [--png FILE] MAP...\n", 0), 0u) << arguments;
    }
}

TEST_F(MapCheckToolTest, PicturesAreNumberedForSeveralMaps)
{
    const std::string picture = (folder / "route.png").string();
    const ToolRun run =
        RunMapCheck("--png '" + picture + "' " + Write("a.txt", solvable) + " " + Write("b.txt", unsolvable));
    // The 2 comes from b.txt, which still gets its picture although it has no solution.
    EXPECT_EQ(run.status, 2) << run.output;
    for (const char* name : {"route-1.png", "route-2.png"}) {
        SDL_Surface* image = IMG_Load((folder / name).string().c_str());
        ASSERT_NE(image, nullptr) << name << ": " << IMG_GetError();
        // Five map columns plus a one-cell ring on either side make 7 cells, each 24 pixels wide
        // at this map size: 168 pixels.
        EXPECT_EQ(image->w, 7 * 24) << name;
        SDL_FreeSurface(image);
    }
    // With several maps the number goes in before the extension, and the plain name must not be
    // written as well.
    EXPECT_FALSE(fs::exists(picture));
}

TEST_F(MapCheckToolTest, OneMapGetsThePictureNameAsGiven)
{
    const std::string picture = (folder / "one.png").string();
    const ToolRun run = RunMapCheck("--png '" + picture + "' " + Write("a.txt", solvable));
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(fs::exists(picture));
}

TEST_F(MapCheckToolTest, UnwritablePictureFails)
{
    // The map itself is solvable and would give 0, so the status of 1 can only come from the
    // picture, whose parent folders don't exist.
    const ToolRun run =
        RunMapCheck("--png '" + (folder / "no" / "such" / "x.png").string() + "' " + Write("a.txt", solvable));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("mapcheck: could not write"), std::string::npos) << run.output;
}

} // namespace
