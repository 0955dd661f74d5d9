// The picture of a map as written to disk and read back: what each kind of cell looks like and where the
// route runs.

#include "MapReport.h"
#include "MapPicture.h"

#include "assets/MapText.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using Rgb = std::array<int, 3>;

// A written picture read back as RGB bytes.
class MapPictureTest : public testing::Test {
protected:
    void TearDown() override
    {
        SDL_FreeSurface(image);
        std::filesystem::remove(path);
    }

    // Checks the map, draws it (with its plan when `withRoute`), saves it and reads it back.
    void Draw(const std::string& map, bool withRoute)
    {
        report = MapReport::Check("map", ReadMapText(map));
        ASSERT_NE(report.layout, nullptr);
        const Plan* plan = withRoute && report.plan ? &*report.plan : nullptr;
        ASSERT_EQ(MapPicture(*report.layout, plan).Save(path), "");
        SDL_Surface* loaded = IMG_Load(path.c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
        SDL_FreeSurface(loaded);
        cell = MapPicture::CellSize(*report.layout);
    }

    // The colour at an offset from the centre of map cell (column, row).
    Rgb At(int column, int row, int dx = 0, int dy = 0) const
    {
        const int x = (column + 1) * cell + cell / 2 + dx;
        const int y = (row + 1) * cell + cell / 2 + dy;
        const auto* pixel = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 3;
        return {pixel[0], pixel[1], pixel[2]};
    }

    std::string path = testing::TempDir() + "mappicture-" + std::to_string(getpid()) + ".png";
    MapReport report;
    SDL_Surface* image = nullptr;
    int cell = 0;
};

const std::string corridor = "8 3\nWWWWWWWW\nWSa0A0GW\nWWWWWWWW\n";
const Rgb white{255, 255, 255}, wall{48, 48, 56}, floorColour{222, 216, 200}, red{220, 20, 20};
const Rgb keyA{255, 230, 0}, goalYellow{255, 255, 0}, spawnBlue{20, 60, 200}, frameLight{250, 250, 250};

TEST_F(MapPictureTest, CellsShowWhatTheyHold)
{
    Draw(corridor, false);
    EXPECT_EQ(image->w, 10 * cell);
    EXPECT_EQ(image->h, 5 * cell);
    EXPECT_EQ(At(-1, -1), white);  // the ring outside the grid
    EXPECT_EQ(At(0, 0), wall);
    EXPECT_EQ(At(3, 1), floorColour);
    EXPECT_EQ(At(2, 1), keyA);                              // key a in its letter's colour
    EXPECT_EQ(At(4, 1), keyA);                              // door A in the same colour...
    EXPECT_EQ(At(4, 1, -cell / 2, -cell / 2), frameLight);  // ...framed in light
    EXPECT_EQ(At(6, 1, -cell / 2 + cell / 6, 0), goalYellow);
    EXPECT_EQ(At(1, 1, 0, cell / 4), spawnBlue);
}

TEST_F(MapPictureTest, RouteRunsThroughTheCellsWalked)
{
    Draw(corridor, true);
    EXPECT_EQ(At(3, 1), red);
    EXPECT_EQ(At(5, 1), red);
    EXPECT_EQ(At(3, 1, 0, cell / 3), floorColour);  // the line is thin: the cell still shows
    EXPECT_EQ(At(0, 1), wall);
}

TEST_F(MapPictureTest, UnrecognisedCellsAndAWayOutsideShow)
{
    Draw("6 3\nWWWWWW\n0SWxG0\nWWWWWW\n", true);
    EXPECT_EQ(At(3, 1), (Rgb{235, 120, 150}));
    EXPECT_EQ(At(-1, 1), red);  // the route leaves the grid on the left...
    EXPECT_EQ(At(6, 1), red);   // ...and comes back in on the right
}

TEST(MapPictureSaveTest, UnwritablePathSaysWhy)
{
    const MapReport report = MapReport::Check("map", ReadMapText(corridor));
    const std::string failure = MapPicture(*report.layout, nullptr).Save("/no/such/folder/x.png");
    EXPECT_EQ(failure.rfind("could not write \"/no/such/folder/x.png\": ", 0), 0u) << failure;
}

} // namespace
