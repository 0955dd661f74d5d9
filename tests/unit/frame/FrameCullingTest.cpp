// Which objects the frame pass draws when it draws only what can be seen, through the recording GL: every
// object a ray from the eye meets before a wall or tile draws; objects behind walls or the eye do not;
// and every object's logic still runs, drawn or not.

#include "support/GameHarness.h"
#include "support/RecordingGL.h"
#include "support/MapTexts.h"
#include "support/WorldBox.h"

#include "assets/DrawRequest.h"
#include "assets/Model.h"
#include "scene/Transformable.h"
#include "world/Door.h"
#include "world/Key.h"
#include "world/Map.h"
#include "world/Wall.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <typeinfo>

namespace {

// Distance along the ray to the box, or infinity when it misses.
float HitDistance(const glm::vec3& from, const glm::vec3& direction, const std::pair<glm::vec3, glm::vec3>& box)
{
    float near = 0.0f, far = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        const float inverse = 1.0f / direction[axis];
        float t0 = (box.first[axis] - from[axis]) * inverse;
        float t1 = (box.second[axis] - from[axis]) * inverse;
        if (t0 > t1) std::swap(t0, t1);
        near = std::max(near, t0);
        far = std::min(far, t1);
        if (near > far) return INFINITY;
    }
    return near;
}

// The list indices of objects some ray through a grid of screen points meets before the first wall
// or tile: walls and tiles are opaque boxes; doors, keys, the spawn and the goal are not.
std::set<size_t> MetByRays(GameHarness& game)
{
    const Map& map = game.map();
    std::vector<std::pair<glm::vec3, glm::vec3>> boxes(map.objects.size());
    for (size_t i = 0; i < map.objects.size(); ++i) {
        if (map.objects[i]->model != nullptr) boxes[i] = WorldBox(*map.objects[i]);
    }
    const glm::vec3 eye = game.Eye();
    const glm::vec3 forward = glm::normalize(game.camera().target->WorldPosition() - eye);
    const glm::vec3 right = glm::normalize(glm::cross(forward, glm::vec3(0, 0, 1)));
    const glm::vec3 up = glm::cross(right, forward);
    const float h = std::tan(0.785f);
    const float aspect = 1536.0f / 864.0f;
    std::set<size_t> met;
    for (int px = 0; px < 192; ++px) {
        for (int py = 0; py < 108; ++py) {
            const float x = (2.0f * (px + 0.5f) / 192.0f - 1.0f) * aspect * h;
            const float y = (2.0f * (py + 0.5f) / 108.0f - 1.0f) * h;
            const glm::vec3 direction = glm::normalize(forward + right * x + up * y);
            float opaque = INFINITY;
            size_t opaqueIndex = map.objects.size();
            for (size_t i = 0; i < map.objects.size(); ++i) {
                if (map.objects[i]->model == nullptr || typeid(*map.objects[i]) != typeid(Wall)) continue;
                const float t = HitDistance(eye, direction, boxes[i]);
                if (t < opaque) {
                    opaque = t;
                    opaqueIndex = i;
                }
            }
            if (opaqueIndex < map.objects.size()) met.insert(opaqueIndex);
            for (size_t i = 0; i < map.objects.size(); ++i) {
                if (map.objects[i]->model == nullptr || typeid(*map.objects[i]) == typeid(Wall)) continue;
                if (HitDistance(eye, direction, boxes[i]) < opaque) met.insert(i);
            }
        }
    }
    return met;
}

// Places the eye at (x, y) at standing height, looking along `angle` (radians from +x towards +y).
void Stand(GameHarness& game, float x, float y, float angle)
{
    game.camera().eye->SetPosition(glm::vec3(x, y, 0.5f));
    game.camera().target->SetPosition(glm::vec3(3.0f * std::cos(angle), 3.0f * std::sin(angle), 0.0f));
}

// The list indices of the objects the recorded frame drew, told apart by the "model" matrix and the
// vertex range of each draw. A draw that matches no object, or several, or one already drawn fails the test.
std::set<size_t> DrawnInRecording(GameHarness& game)
{
    const auto& objects = game.map().objects;
    const long long modelLocation = RecordingGL::GetAnswers().uniformLocations.at("model");
    std::set<size_t> drawn;
    std::vector<float> model;
    for (const GLCall& call : RecordingGL::Calls()) {
        if (call.name == "glUniformMatrix4fv" && call.args[0] == modelLocation) {
            model = call.floats;
        }
        if (call.name != "glDrawArrays") {
            continue;
        }
        std::vector<size_t> matches;
        for (size_t i = 0; i < objects.size(); ++i) {
            const DrawRequest request = objects[i]->GetDrawRequest();
            const bool sameRange = request.model != nullptr && call.args[1] == request.model->firstVertex &&
                                   call.args[2] == request.model->vertexCount;
            if (sameRange && model.size() == 16 &&
                std::equal(model.begin(), model.end(), glm::value_ptr(request.world))) {
                matches.push_back(i);
            }
        }
        EXPECT_EQ(matches.size(), 1u) << "a draw of vertices " << call.args[1] << " to be matched";
        if (matches.size() == 1) {
            EXPECT_TRUE(drawn.insert(matches[0]).second) << "object " << matches[0] << " drawn twice";
        }
    }
    return drawn;
}

// One frame pass; the objects it drew.
std::set<size_t> FrameDrawn(GameHarness& game)
{
    RecordingGL::Clear();
    game.Frame();
    return DrawnInRecording(game);
}

// The list indices of the objects standing in cell (column, row).
std::set<size_t> InCell(GameHarness& game, int column, int row)
{
    std::set<size_t> found;
    for (size_t i = 0; i < game.map().objects.size(); ++i) {
        const glm::vec3 at = game.map().objects[i]->transform->WorldPosition();
        if (game.map().objects[i]->model != nullptr && std::floor(at.x) == column && std::floor(at.y) == row) {
            found.insert(i);
        }
    }
    return found;
}

struct ViewCase {
    const char* name;
    const char* map;
    float x, y, angle;
    std::vector<std::pair<int, int>> hiddenCells;  // cells none of whose objects may draw
};

const char* const holes =
    "9 3\n"
    "WWWWWWWWW\n"
    "WS0 W0aGW\n"
    "WWWWWWWWW\n";

const char* const openEdges =
    "6 3\n"
    "000000\n"
    "0S0a0G\n"
    "000000\n";

} // namespace

class CulledDraws : public ::testing::TestWithParam<ViewCase> {};

TEST_P(CulledDraws, DrawEverythingRaysMeetAndNothingHidden)
{
    const ViewCase& c = GetParam();
    GameHarness game(c.map);
    Stand(game, c.x, c.y, c.angle);
    game.Frame();
    Stand(game, c.x, c.y, c.angle);  // the player's own update may have nudged nothing, but be sure
    const std::set<size_t> drawn = FrameDrawn(game);
    EXPECT_EQ(RecordingGL::CallsNamed("glDrawArrays").size(), drawn.size());
    for (size_t index : MetByRays(game)) {
        EXPECT_TRUE(drawn.count(index)) << c.name << ": object " << index << " is in view but was not drawn";
    }
    for (const auto& [column, row] : c.hiddenCells) {
        for (size_t index : InCell(game, column, row)) {
            EXPECT_FALSE(drawn.count(index)) << c.name << ": object " << index << " in hidden cell " << column
                                             << "," << row << " was drawn";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Views, CulledDraws,
    ::testing::Values(
        // The room behind the middle wall, and the cells behind the eye, are hidden.
        ViewCase{"room east", twoRoomsMap, 1.5f, 2.5f, 0.0f, {{5, 1}, {6, 1}, {7, 3}, {6, 3}, {0, 2}}},
        ViewCase{"room corner", twoRoomsMap, 3.9f, 1.1f, 0.7f, {{5, 2}, {6, 2}, {7, 3}, {0, 1}}},
        ViewCase{"room looking back", twoRoomsMap, 2.5f, 3.5f, 3.3f, {{5, 1}, {6, 2}, {7, 3}, {4, 2}}},
        ViewCase{"other room", twoRoomsMap, 5.5f, 2.5f, 0.0f, {{1, 1}, {2, 2}, {3, 3}}},
        // A hole in the floor shows what lies below the wall beyond.
        ViewCase{"hole", holes, 1.5f, 1.5f, 0.0f, {{0, 1}}},
        ViewCase{"open edge", openEdges, 0.5f, 1.5f, 0.0f, {}},
        ViewCase{"outside the map", openEdges, -4.0f, 1.5f, 0.0f, {}}),
    [](const ::testing::TestParamInfo<ViewCase>& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(CulledDrawsLogic, ObjectsOutOfViewStillRunTheirLogic)
{
    GameHarness game(twoRoomsMap);
    Stand(game, 1.5f, 2.5f, M_PI);  // facing the west wall: both keys and the far door are out of view
    Door& door = *game.map().doors.back();
    door.opening = true;
    Key& key = *game.map().keys.back();
    const glm::mat4 keyBefore = key.transform->localTransform;
    const std::set<size_t> hidden = InCell(game, 6, 3);
    const auto& objects = game.map().objects;
    const size_t doorIndex = std::find(objects.begin(), objects.end(), &door) - objects.begin();
    for (int frame = 0; frame < 60; ++frame) {
        const bool inItsCell = door.openProgress >= 0.005f;  // once gone it flies off, maybe into view
        for (size_t index : FrameDrawn(game)) {
            ASSERT_FALSE(hidden.count(index) && (index != doorIndex || inItsCell)) << "object " << index << " drew";
        }
    }
    EXPECT_LT(door.openProgress, 0.005f);  // shrank every frame, unseen
    EXPECT_NE(key.transform->localTransform, keyBefore);  // spun and bobbed, unseen
}

TEST(CulledDrawsLogic, TheCarriedKeyAlwaysDraws)
{
    GameHarness game(CorridorMap("Sa00G"));
    game.player().carriedKey = game.map().keys.front();
    game.map().keys.front()->holder = &game.player();
    game.player().HoldKey();
    const std::set<size_t> drawn = FrameDrawn(game);
    const auto& objects = game.map().objects;
    const size_t keyIndex = std::find(objects.begin(), objects.end(), game.map().keys.front()) - objects.begin();
    EXPECT_TRUE(drawn.count(keyIndex));
}

namespace {

// What each draw of the recorded frames saw, by frame (each frame pass makes the program current first)
// and model matrix: the "inColor" in force then, empty before any upload.
using DrawsSeen = std::map<std::pair<int, std::vector<float>>, std::vector<float>>;
DrawsSeen ColorSeenByEachDraw()
{
    const auto& locations = RecordingGL::GetAnswers().uniformLocations;
    const long long modelLocation = locations.at("model");
    const long long colorLocation = locations.at("inColor");
    DrawsSeen seen;
    int frame = 0;
    std::vector<float> model;
    std::vector<float> color;
    for (const GLCall& call : RecordingGL::Calls()) {
        if (call.name == "glUseProgram") {
            ++frame;
        } else if (call.name == "glUniformMatrix4fv" && call.args[0] == modelLocation) {
            model = call.floats;
        } else if (call.name == "glUniform3fv" && call.args[0] == colorLocation) {
            color = call.floats;
        } else if (call.name == "glDrawArrays") {
            seen[{frame, model}] = color;
        }
    }
    return seen;
}

} // namespace

// Only untextured pieces upload "inColor"; a textured piece sees whatever the last one left, and a
// shader may tint by it. Drawing only what can be seen, every piece drawn sees the colour drawing
// everything would have left, whether the untextured piece out of sight is visited (a key) or not (a
// wall, a tile or the spawn point). The last two frames turn round, so the untextured piece last in the
// list, out of sight, leaves its colour to the pieces first in the next frame.
struct ColourCase {
    const char* name;
    const char* map;
    float x;                // where the eye stands, in the middle row
    float firstAngle;       // the view of the first two frames
    float secondAngle;      // the view of the last two
    int flatColumn = -1;    // the walls and tiles of this column are made untextured, each its own colour
};

void PrintTo(const ColourCase& c, std::ostream* os)
{
    *os << c.name;
}

class CulledDrawsUniforms : public ::testing::TestWithParam<ColourCase> {};

TEST_P(CulledDrawsUniforms, EveryDrawnPieceSeesTheColourOfTheFullSequence)
{
    const ColourCase& c = GetParam();
    DrawsSeen seenWith[2];
    for (DrawMode mode : {DrawMode::All, DrawMode::Seen}) {
        GameHarness game(c.map);
        float shade = 0.1f;
        for (GameObject* object : game.map().objects) {
            const PieceKind kind = object->Kind();
            if ((kind == PieceKind::Wall || kind == PieceKind::Tile) &&
                std::floor(object->transform->WorldPosition().x) == c.flatColumn) {
                object->textureIndex = -1;
                object->color = glm::vec3(shade, 1.0f - shade, 0.5f);
                shade += 0.1f;
            }
        }
        game.game.SetDrawMode(mode);
        RecordingGL::Clear();
        for (int frame = 0; frame < 4; ++frame) {
            Stand(game, c.x, 1.5f, frame < 2 ? c.firstAngle : c.secondAngle);
            game.Frame();
        }
        seenWith[mode == DrawMode::Seen] = ColorSeenByEachDraw();
    }
    const auto& everything = seenWith[0];
    const auto& culled = seenWith[1];
    ASSERT_LT(culled.size(), everything.size());
    for (const auto& [draw, color] : culled) {
        const auto& [frame, model] = draw;
        ASSERT_TRUE(everything.count(draw));
        EXPECT_EQ(color, everything.at(draw))
            << "frame " << frame << ", the piece at (" << model[12] << ", " << model[13] << ", " << model[14] << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Colours, CulledDrawsUniforms,
    ::testing::Values(
        // The key behind the eye is not drawn, yet the walls beside the eye, next in the list, see its
        // colour; looking west, the goal out of sight at the end of the list leaves its colour.
        ColourCase{"key behind", "8 3\nWWWWWWWW\nWb00S0GW\nWWWWWWWW\n", 2.5f, 0.0f, M_PI},
        // The spawn point behind the eye is never visited; the pieces after it see its colour.
        ColourCase{"spawn behind", "9 3\nWWWWWWWWW\nW0S0000GW\nWWWWWWWWW\n", 4.5f, 0.0f, M_PI},
        // Untextured walls and tiles out of sight, first in the list, then last but for the goal.
        ColourCase{"flat walls behind", "9 3\nWWWWWWWWW\nW0000SG0W\nWWWWWWWWW\n", 3.5f, 0.0f, M_PI, 0},
        ColourCase{"flat walls last", "9 3\nWWWWWWWWW\nW0000SG0W\nWWWWWWWWW\n", 3.5f, M_PI, 0.0f, 8}),
    [](const ::testing::TestParamInfo<ColourCase>& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });
