// The game's data files: that makeassets still makes exactly what is committed in data/, and that
// the committed models, pictures and shaders have the shapes and interfaces the game relies on.

#include "support/ScratchFolder.h"
#include "support/TestPrinting.h"

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using TestPrinting::PrintTo;

namespace fs = std::filesystem;

// Every file makeassets writes, relative to the data folder.
const char* const dataFiles[] = {
    "models/cube.txt",   "models/knot.txt",        "models/mjolnir.obj",
    "models/sphere.txt", "models/goal_crystal.obj", "stone_wall.bmp",
    "stone_floor.bmp",   "textured-Vertex.glsl",    "textured-Fragment.glsl",
};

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

#ifdef MAZE_MAKEASSETS

// Runs makeassets with `arguments` (already quoted), its output sent to `log`; returns its exit status.
int RunMakeAssets(const std::string& arguments, const fs::path& log)
{
    std::string command =
        std::string("'") + MAZE_MAKEASSETS + "' " + arguments + " > '" + log.string() + "' 2>&1";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// One fresh run of the tool into a temporary folder, shared by the comparisons.
class MakeAssetsOutput : public testing::TestWithParam<const char*> {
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

INSTANTIATE_TEST_SUITE_P(DataFiles, MakeAssetsOutput, testing::ValuesIn(dataFiles));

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

// A big-endian field of a PNG file.
std::uint32_t PngField(const std::string& bytes, size_t at)
{
    std::uint32_t value = 0;
    for (size_t k = 0; k < 4; ++k) {
        value = value << 8 | std::uint8_t(bytes[at + k]);
    }
    return value;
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

// A little-endian field of an icon file.
std::uint32_t IcoField(const std::string& bytes, size_t at, size_t count)
{
    std::uint32_t value = 0;
    for (size_t k = count; k-- > 0;) {
        value = value << 8 | std::uint8_t(bytes[at + k]);
    }
    return value;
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

#endif  // MAZE_MAKEASSETS

// --- Models -------------------------------------------------------------------------------------

struct ModelVertex {
    glm::vec3 position;
    glm::vec2 texcoord;
    glm::vec3 normal;
};

// Reads the float-list format; empty unless the count matches the floats exactly and is 8 per vertex.
std::vector<ModelVertex> ReadTxtModel(const std::string& text)
{
    std::istringstream in(text);
    long count = -1;
    in >> count;
    std::vector<float> floats;
    for (float value; in >> value;) {
        floats.push_back(value);
    }
    if (count <= 0 || count % 8 != 0 || long(floats.size()) != count || !in.eof()) {
        return {};
    }
    std::vector<ModelVertex> vertices;
    for (size_t k = 0; k < floats.size(); k += 8) {
        const float* f = &floats[k];
        vertices.push_back({{f[0], f[1], f[2]}, {f[3], f[4]}, {f[5], f[6], f[7]}});
    }
    return vertices;
}

// Reads one "f p//n p//n p//n" statement into `vertices`; false if it is not exactly that.
bool ReadObjFace(std::istringstream& line, const std::vector<glm::vec3>& positions,
                 const std::vector<glm::vec3>& normals, std::vector<ModelVertex>& vertices)
{
    for (int corner = 0; corner < 3; ++corner) {
        std::string word;
        size_t p = 0, n = 0;
        char slash1 = 0, slash2 = 0;
        std::istringstream parts(line >> word ? word : std::string());
        if (!(parts >> p >> slash1 >> slash2 >> n) || slash1 != '/' || slash2 != '/' || p < 1 ||
            p > positions.size() || n < 1 || n > normals.size()) {
            return false;
        }
        vertices.push_back({positions[p - 1], {0, 0}, normals[n - 1]});
    }
    std::string extra;
    return !(line >> extra);
}

// Reads the OBJ subset the game takes; empty if any line is not a comment, "v", "vn" or a triangle.
std::vector<ModelVertex> ReadObjModel(const std::string& text)
{
    std::istringstream in(text);
    std::vector<glm::vec3> positions, normals;
    std::vector<ModelVertex> vertices;
    for (std::string lineText; std::getline(in, lineText);) {
        std::istringstream line(lineText);
        std::string kind;
        line >> kind;
        glm::vec3 v;
        if (kind == "v" && line >> v.x >> v.y >> v.z) {
            positions.push_back(v);
        } else if (kind == "vn" && line >> v.x >> v.y >> v.z) {
            normals.push_back(v);
        } else if (kind == "f") {
            if (!ReadObjFace(line, positions, normals, vertices)) {
                return {};
            }
        } else if (kind.empty() || kind[0] != '#') {
            return {};
        }
    }
    return vertices;
}

// A committed model, read by the format its extension names.
std::vector<ModelVertex> ReadModel(const std::string& name)
{
    std::string text = ReadBytes(DataPath(name));
    return name.ends_with(".txt") ? ReadTxtModel(text) : ReadObjModel(text);
}

struct Box {
    glm::vec3 low{1e9f};
    glm::vec3 high{-1e9f};
};

// The model-space box the game builds for an object: the extremes of every vertex position.
Box ModelBox(const std::vector<ModelVertex>& vertices)
{
    Box box;
    for (const ModelVertex& v : vertices) {
        box.low = glm::min(box.low, v.position);
        box.high = glm::max(box.high, v.position);
    }
    return box;
}

struct ModelCase {
    const char* name;
    glm::vec3 minimumSize;  // the box must be at least this large on each axis
    glm::vec3 maximumSize;  // and at most this large
    bool flatShaded;        // every triangle's normals are its face normal
    bool centred;           // the box is centred on the origin
};

class ModelShape : public testing::TestWithParam<ModelCase> {};

// Every triangle faces the way its normals say (counter-clockwise seen from outside) and its
// normals are unit length; a flat-shaded model's normals are exactly the face normal.
TEST_P(ModelShape, TrianglesFaceOutwards)
{
    const ModelCase& c = GetParam();
    std::vector<ModelVertex> vertices = ReadModel(c.name);
    ASSERT_FALSE(vertices.empty()) << c.name << " is missing or malformed";
    ASSERT_EQ(vertices.size() % 3, 0u);
    for (size_t k = 0; k < vertices.size(); k += 3) {
        const ModelVertex* t = &vertices[k];
        glm::vec3 face = glm::cross(t[1].position - t[0].position, t[2].position - t[0].position);
        ASSERT_GT(glm::length(face), 1e-7f) << "degenerate triangle " << k / 3;
        for (int corner = 0; corner < 3; ++corner) {
            float along = glm::dot(glm::normalize(face), t[corner].normal);
            ASSERT_NEAR(glm::length(t[corner].normal), 1.0f, 1e-4f) << "vertex " << k + corner;
            ASSERT_GT(along, 0.0f) << "triangle " << k / 3 << " faces inwards";
            ASSERT_TRUE(!c.flatShaded || along > 0.9999f) << "triangle " << k / 3 << " is not flat";
        }
    }
}

// The box has the size the level is laid out for, centred on the origin where that matters.
TEST_P(ModelShape, FitsTheLevel)
{
    const ModelCase& c = GetParam();
    std::vector<ModelVertex> vertices = ReadModel(c.name);
    ASSERT_FALSE(vertices.empty()) << c.name << " is missing or malformed";
    Box box = ModelBox(vertices);
    glm::vec3 size = box.high - box.low;
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_GE(size[axis], c.minimumSize[axis]) << "axis " << axis;
        EXPECT_LE(size[axis], c.maximumSize[axis]) << "axis " << axis;
        if (c.centred) {
            EXPECT_NEAR(box.low[axis] + box.high[axis], 0.0f, 0.01f) << "off centre on axis " << axis;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    BuiltInModels, ModelShape,
    testing::Values(ModelCase{"models/cube.txt", glm::vec3(1.0f), glm::vec3(1.0f), true, true},
                    // A door must close a one-cell corridor yet stay inside its cell.
                    ModelCase{"models/knot.txt", glm::vec3(0.7f), glm::vec3(0.99f), false, true},
                    // The key's head sits on top; its reach is checked in play below.
                    ModelCase{"models/mjolnir.obj", {0.5f, 0.9f, 0.25f}, {0.7f, 1.1f, 0.35f}, false, false},
                    ModelCase{"models/sphere.txt", glm::vec3(0.999f), glm::vec3(1.001f), false, true},
                    ModelCase{"models/goal_crystal.obj", {0.4f, 0.4f, 0.75f}, {0.55f, 0.55f, 0.85f}, true,
                              true}),
    [](const testing::TestParamInfo<ModelCase>& info) {
        std::string name = fs::path(info.param.name).stem().string();
        name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
        return name;
    });

// Walls, floors and ceilings meet without gaps only with this exact cube: 36 vertices on the faces
// of -0.5..0.5, each face's normal along its axis and its texture running 0 to 1 both ways.
TEST(CubeModel, IsTheUnitCubeWithAWholePictureOnEveryFace)
{
    std::vector<ModelVertex> vertices = ReadModel("models/cube.txt");
    ASSERT_EQ(vertices.size(), 36u);
    for (size_t face = 0; face < 6; ++face) {
        glm::vec3 normal = vertices[face * 6].normal;
        glm::vec2 low(1e9f), high(-1e9f);
        for (size_t k = face * 6; k < face * 6 + 6; ++k) {
            EXPECT_EQ(vertices[k].normal, normal) << "face " << face;
            EXPECT_FLOAT_EQ(glm::dot(vertices[k].position, normal), 0.5f) << "face " << face;
            EXPECT_EQ(glm::abs(vertices[k].position), glm::vec3(0.5f)) << "vertex " << k;
            low = glm::min(low, vertices[k].texcoord);
            high = glm::max(high, vertices[k].texcoord);
        }
        EXPECT_FLOAT_EQ(glm::length(normal), 1.0f);
        EXPECT_EQ(low, glm::vec2(0.0f)) << "face " << face;
        EXPECT_EQ(high, glm::vec2(1.0f)) << "face " << face;
    }
}

// The spawn marker is a true sphere of radius 0.5 with smooth normals pointing straight out.
TEST(SphereModel, HasEveryVertexOnTheSphereWithARadialNormal)
{
    std::vector<ModelVertex> vertices = ReadModel("models/sphere.txt");
    ASSERT_FALSE(vertices.empty());
    for (const ModelVertex& v : vertices) {
        EXPECT_NEAR(glm::length(v.position), 0.5f, 1e-5f);
        EXPECT_NEAR(glm::distance(v.position * 2.0f, v.normal), 0.0f, 1e-5f);
        EXPECT_EQ(glm::clamp(v.texcoord, 0.0f, 1.0f), v.texcoord);
    }
}

// The game reads OBJ files word by word, so a lone statement word inside a comment would be obeyed.
TEST(ObjModels, HaveNoStatementWordsInsideComments)
{
    for (const char* name : {"models/mjolnir.obj", "models/goal_crystal.obj"}) {
        std::istringstream in(ReadBytes(DataPath(name)));
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] != '#') {
                continue;
            }
            std::istringstream words(line);
            for (std::string word; words >> word;) {
                bool statement = word == "v" || word == "vn" || word == "vt" || word == "f";
                EXPECT_FALSE(statement) << name << ": " << line;
            }
        }
    }
}

// --- Keys and doors in play ---------------------------------------------------------------------

// The game's overlap test on one axis: inclusive, and the corners are never re-sorted, so a box
// turned inside out still touches when one of its ends lies inside the other box's range.
bool AxisOverlaps(float a, float a2, float b, float b2)
{
    return (a <= b && b <= a2) || (a <= b2 && b2 <= a2) || (b <= a && a <= b2) || (b <= a2 && a2 <= b2);
}

struct WorldBox {
    glm::vec3 minCorner;  // where the model's min corner ends up
    glm::vec3 maxCorner;
};

// The game's overlap test of two boxes: every axis overlaps.
bool Touches(const WorldBox& a, const WorldBox& b)
{
    for (int axis = 0; axis < 3; ++axis) {
        if (!AxisOverlaps(a.minCorner[axis], a.maxCorner[axis], b.minCorner[axis], b.maxCorner[axis])) {
            return false;
        }
    }
    return true;
}

// Carries the model box's two corners through `transform`, as the game's box nodes do.
WorldBox Place(const Box& box, const glm::mat4& transform)
{
    return {glm::vec3(transform * glm::vec4(box.low, 1.0f)),
            glm::vec3(transform * glm::vec4(box.high, 1.0f))};
}

// The player's box with the eye at `eye` and the view along a world axis: 0.3 wide, 0.25 below and above.
WorldBox PlayerBox(const glm::vec3& eye)
{
    return {eye - glm::vec3(0.15f, 0.15f, 0.25f), eye + glm::vec3(0.15f, 0.15f, 0.25f)};
}

// Where a carried key sits: 0.2 ahead of the eye along `forward` and 0.1 below, at 0.3 of its size,
// turned a quarter turn about x after three eighths of a turn about z.
glm::mat4 CarriedKeyTransform(const glm::vec3& eye, const glm::vec3& forward)
{
    glm::mat4 m = glm::translate(glm::mat4(1.0f), eye);
    m = glm::translate(m, forward * 0.2f);
    m = glm::translate(m, glm::vec3(0.0f, 0.0f, -0.1f));
    m = glm::scale(m, glm::vec3(0.3f));
    m = glm::rotate(m, 1.5707964f, glm::vec3(1, 0, 0));
    return glm::rotate(m, 2.3561945f, glm::vec3(0, 0, 1));
}

// A key lying in a cell touches a standing or crouching player over that cell, so it can be picked up.
TEST(KeyModel, LyingKeyIsReachedByAStandingOrCrouchingPlayer)
{
    Box key = ModelBox(ReadModel("models/mjolnir.obj"));
    ASSERT_GE(key.high.y, 0.15f);
    glm::mat4 lying = glm::rotate(glm::translate(glm::mat4(1.0f), glm::vec3(2.5f, 1.5f, 0.15f)), 1.5707964f,
                                  glm::vec3(1, 0, 0));
    for (float eyeHeight : {0.5f, 0.25f}) {
        EXPECT_TRUE(Touches(Place(key, lying), PlayerBox({2.5f, 1.5f, eyeHeight}))) << "eye at " << eyeHeight;
        EXPECT_TRUE(Touches(Place(key, lying), PlayerBox({2.5f + 0.2f, 1.5f - 0.2f, eyeHeight})))
            << "eye at " << eyeHeight << ", off centre";
    }
}

// A carried key must touch a closed door before the player's own box is stopped by it: with the
// player's front just short of the door, for every heading, height and place across the corridor.
TEST(KeyModel, CarriedKeyTouchesADoorBeforeThePlayerDoes)
{
    Box key = ModelBox(ReadModel("models/mjolnir.obj"));
    Box door = ModelBox(ReadModel("models/knot.txt"));
    const glm::vec3 headings[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    for (const glm::vec3& forward : headings) {
        glm::vec3 across(-forward.y, forward.x, 0.0f);
        for (float eyeHeight : {0.5f, 0.25f, 1.01f}) {
            for (float offset : {0.0f, 0.3f, -0.3f}) {
                // The door's near side lies 0.16 ahead of the eye: the player's box (0.15) is still free.
                float nearSide = std::max(glm::dot(-forward, door.low), glm::dot(-forward, door.high));
                glm::vec3 doorCentre = forward * (0.16f + nearSide) + glm::vec3(0, 0, 0.5f);
                glm::vec3 eye = across * offset + glm::vec3(0, 0, eyeHeight);
                WorldBox doorBox = Place(door, glm::translate(glm::mat4(1.0f), doorCentre));
                ASSERT_FALSE(Touches(PlayerBox(eye), doorBox));
                EXPECT_TRUE(Touches(Place(key, CarriedKeyTransform(eye, forward)), doorBox))
                    << "heading " << forward.x << "," << forward.y << " eye " << eyeHeight << " offset "
                    << offset;
            }
        }
    }
}

// A door closes its corridor: wherever the player stands across it, crouched, standing or at the
// top of a jump, stepping into the door's cell meets the door.
TEST(DoorModel, StopsThePlayerAtAnyHeightAndPlaceAcrossTheCorridor)
{
    Box door = ModelBox(ReadModel("models/knot.txt"));
    WorldBox doorBox = Place(door, glm::translate(glm::mat4(1.0f), glm::vec3(0.5f, 0.5f, 0.5f)));
    for (float eyeHeight : {0.25f, 0.5f, 1.01f}) {
        for (float across : {0.15f, 0.5f, 0.85f}) {
            EXPECT_TRUE(Touches(PlayerBox({0.0f, across, eyeHeight}), doorBox)) << eyeHeight << " " << across;
            EXPECT_TRUE(Touches(PlayerBox({across, 1.0f, eyeHeight}), doorBox)) << eyeHeight << " " << across;
        }
    }
}

// --- Pictures -----------------------------------------------------------------------------------

// A little-endian field of the file.
std::uint32_t Field(const std::string& bytes, size_t at, int size)
{
    std::uint32_t value = 0;
    for (int k = size - 1; k >= 0; --k) {
        value = value << 8 | std::uint8_t(bytes[at + k]);
    }
    return value;
}

class Picture : public testing::TestWithParam<const char*> {};

// What SDL and the upload expect: a 24-bit uncompressed BMP with a BITMAPINFOHEADER, 256 by 256,
// rows bottom-up and padded to 4 bytes.
TEST_P(Picture, IsAnUncompressed24BitBmp)
{
    std::string bytes = ReadBytes(DataPath(GetParam()));
    ASSERT_GE(bytes.size(), 54u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(Field(bytes, 2, 4), bytes.size());
    EXPECT_EQ(Field(bytes, 10, 4), 54u);
    EXPECT_EQ(Field(bytes, 14, 4), 40u);
    EXPECT_EQ(Field(bytes, 18, 4), 256u);
    EXPECT_EQ(Field(bytes, 22, 4), 256u);
    EXPECT_EQ(Field(bytes, 26, 2), 1u);
    EXPECT_EQ(Field(bytes, 28, 2), 24u);
    EXPECT_EQ(Field(bytes, 30, 4), 0u);
    EXPECT_EQ(bytes.size(), 54u + 256u * 256u * 3u);
}

// Mean difference in brightness between columns (or rows) `a` and `b` of a 256 by 256 picture.
double LineDifference(const std::string& bytes, int a, int b, bool columns)
{
    double sum = 0.0;
    for (int k = 0; k < 256; ++k) {
        size_t first = 54 + (columns ? size_t(k) * 768 + a * 3 : size_t(a) * 768 + k * 3);
        size_t second = 54 + (columns ? size_t(k) * 768 + b * 3 : size_t(b) * 768 + k * 3);
        for (int c = 0; c < 3; ++c) {
            sum += std::abs(int(std::uint8_t(bytes[first + c])) - int(std::uint8_t(bytes[second + c])));
        }
    }
    return sum / (256 * 3);
}

// The texture repeats across every wall and floor: the jump from the last column (row) back to the
// first is no larger than between neighbours inside, and the picture is not a flat colour.
TEST_P(Picture, TilesWithoutSeamsAndHasDetail)
{
    std::string bytes = ReadBytes(DataPath(GetParam()));
    ASSERT_EQ(bytes.size(), 54u + 256u * 256u * 3u);
    for (bool columns : {true, false}) {
        double inside = 0.0;
        for (int k = 0; k < 255; ++k) {
            inside += LineDifference(bytes, k, k + 1, columns) / 255.0;
        }
        EXPECT_LT(LineDifference(bytes, 255, 0, columns), 2.0 * inside) << (columns ? "columns" : "rows");
        EXPECT_GT(inside, 2.0) << "no detail";
    }
}

INSTANTIATE_TEST_SUITE_P(Textures, Picture, testing::Values("stone_wall.bmp", "stone_floor.bmp"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return fs::path(info.param).stem().string().substr(6);
                         });

// --- Shaders ------------------------------------------------------------------------------------

// The program finds its attributes and uniforms by these names; a rename would silently leave one
// unset (location -1), so each declaration must be there exactly.
TEST(ShaderSources, DeclareTheInterfaceTheProgramLooksUp)
{
    struct Declaration {
        const char* file;
        const char* text;
    };
    const Declaration declarations[] = {
        {"textured-Vertex.glsl", "in vec3 position;"},
        {"textured-Vertex.glsl", "in vec2 inTexcoord;"},
        {"textured-Vertex.glsl", "in vec3 inNormal;"},
        {"textured-Vertex.glsl", "uniform mat4 model;"},
        {"textured-Vertex.glsl", "uniform mat4 view;"},
        {"textured-Vertex.glsl", "uniform mat4 proj;"},
        {"textured-Fragment.glsl", "uniform vec3 inColor;"},
        {"textured-Fragment.glsl", "uniform int texID;"},
        {"textured-Fragment.glsl", "uniform sampler2D tex0;"},
        {"textured-Fragment.glsl", "uniform sampler2D tex1;"},
    };
    for (const char* file : {"textured-Vertex.glsl", "textured-Fragment.glsl"}) {
        EXPECT_EQ(ReadBytes(DataPath(file)).rfind("#version 150 core\n", 0), 0u) << file;
    }
    for (const Declaration& d : declarations) {
        EXPECT_NE(ReadBytes(DataPath(d.file)).find(d.text), std::string::npos) << d.file << ": " << d.text;
    }
}

}  // namespace
