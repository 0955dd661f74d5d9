// The grid of solid objects answers the player's solid check exactly as a scan of the whole list does,
// on generated mazes with doors half open and turned.

#include "MapLoadingFixture.h"

#include "support/FullScanOverlap.h"
#include "support/GeneratedMaze.h"

#include "world/SolidGrid.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// A player-sized box (0.3 by 0.3 by 0.5, turned) placed at `where`, detached like the player's.
void PlaceProbe(GameObject& probe, const glm::vec3& where, float heading, float half)
{
    probe.transform->SetPosition(where);
    probe.transform->Rotate(heading, glm::vec3(0.0f, 0.0f, 1.0f));
    std::vector<glm::vec4> corners;
    for (int i = 0; i < 8; ++i) {
        corners.emplace_back(i & 1 ? half : -half, i & 2 ? half : -half, i & 4 ? 0.25f : -0.25f, 1.0f);
    }
    probe.UpdateBoundingBox(corners);
    probe.GetBoundingBox()->root->ClearParent();
}

// Generated mazes loaded as map files, with the fixture's small models.
class SolidGridOnMazes : public MapLoading {
protected:
    std::unique_ptr<Map> Build(int size, std::uint64_t seed)
    {
        return Load(GeneratedMazeText(size, seed));
    }
};

} // namespace

TEST_F(SolidGridOnMazes, AnswersLikeTheFullScanAtRandomPositions)
{
    std::mt19937 random(11);
    int overlaps = 0;
    int clear = 0;
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        const int size = seed % 2 ? 21 : 15;
        std::unique_ptr<Map> map = Build(size, seed);
        ASSERT_FALSE(map->doors.empty());
        // Some doors half shrunk and turned, one far away: their boxes are no longer the cell's.
        for (size_t i = 0; i < map->doors.size(); ++i) {
            Transformable& node = *map->doors[i]->transform;
            if (i % 3 == 1) {
                node.Scale(0.4f);
                node.Rotate(1.3f, glm::vec3(0.0f, 1.0f, 1.0f));
            } else if (i % 3 == 2) {
                node.Scale(0.01f);
                node.Translate(glm::vec3(0.0f, 0.0f, -1000.0f));
            }
        }
        GameObject probe;
        map->AddObject(&probe);
        const SolidGrid grid(map->objects);
        std::uniform_real_distribution<float> across(-1.5f, size + 1.5f);
        std::uniform_real_distribution<float> height(-0.5f, 2.0f);
        std::uniform_real_distribution<float> turn(0.0f, 6.2831853f);
        std::uniform_real_distribution<float> half(0.05f, 0.6f);
        for (int i = 0; i < 3000; ++i) {
            // Every third probe sits on a cell edge, where boxes only touch.
            glm::vec3 where(across(random), across(random), height(random));
            if (i % 3 == 0) where.x = std::round(where.x) + (i % 2 ? 0.15f : -0.15f);
            PlaceProbe(probe, where, i % 5 == 0 ? 0.0f : turn(random), i % 5 == 0 ? 0.15f : half(random));
            const bool expected = ScanSaysOverlap(*map, probe);
            ASSERT_EQ(grid.AnyOverlap(probe), expected)
                << "maze " << seed << " at " << where.x << "," << where.y << "," << where.z;
            (expected ? overlaps : clear)++;
        }
    }
    // Both answers were exercised plenty.
    EXPECT_GT(overlaps, 1000);
    EXPECT_GT(clear, 1000);
}

TEST_F(SolidGridOnMazes, AsksDoorsWhereverTheyAreNow)
{
    // A door is asked every time, so a door anywhere counts even if it moved after the grid was built.
    std::unique_ptr<Map> map = Build(15, 3);
    GameObject probe;
    map->AddObject(&probe);
    const SolidGrid grid(map->objects);
    Door& door = *map->doors.front();
    const glm::vec3 moved(40.5f, 40.5f, 0.5f);
    door.transform->SetPosition(moved);
    PlaceProbe(probe, moved, 0.0f, 0.15f);
    EXPECT_TRUE(ScanSaysOverlap(*map, probe));
    EXPECT_TRUE(grid.AnyOverlap(probe));
}
