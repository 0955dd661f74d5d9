// One frame pass as OpenGL sees it: the program made current first, the view and projection, the shared
// textures and vertex array, then the level's draws.

#include "support/FailsWith.h"
#include "support/GameHarness.h"
#include "support/RecordingGL.h"

#include "world/GameObject.h"
#include "world/Map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

const char* const smallMaze =
    "5 3\n"
    "WWWWW\n"
    "WSaGW\n"
    "WWWWW\n";

TEST(FramePass, BindsOnceThenUpdatesEveryObjectInOrder)
{
    GameHarness game(smallMaze);
    game.game.SetDrawMode(DrawMode::All);
    RecordingGL::Clear();
    game.Frame();
    const std::vector<GLCall>& calls = RecordingGL::Calls();
    ASSERT_GE(calls.size(), 12u);
    EXPECT_EQ(calls[0].name, "glUseProgram");
    EXPECT_EQ(calls[0].args[0], game.game.GetRenderer().State().shaderProgram);
    EXPECT_TRUE(RecordingGL::CalledInOrder({"glUseProgram", "glUniformMatrix4fv", "glUniformMatrix4fv",
                                            "glActiveTexture", "glBindTexture", "glGetUniformLocation",
                                            "glUniform1i", "glActiveTexture", "glBindTexture",
                                            "glGetUniformLocation", "glUniform1i", "glBindVertexArray",
                                            "glDrawArrays"}));
    const std::vector<GLCall> matrices = RecordingGL::CallsNamed("glUniformMatrix4fv");
    EXPECT_EQ(matrices[0].args[0], game.game.GetRenderer().State().viewLocation);
    EXPECT_EQ(matrices[1].args[0], game.game.GetRenderer().State().projLocation);
    const std::vector<GLCall> samplers = RecordingGL::CallsNamed("glGetUniformLocation");
    ASSERT_EQ(samplers.size(), 2u);
    EXPECT_EQ(samplers[0].text, "tex0");
    EXPECT_EQ(samplers[1].text, "tex1");
    const std::vector<GLCall> textures = RecordingGL::CallsNamed("glBindTexture");
    EXPECT_EQ(textures[0].args[1], game.game.GetRenderer().State().wallTexture);
    EXPECT_EQ(textures[1].args[1], game.game.GetRenderer().State().floorTexture);
    // Drawing everything, every level object draws once; the player, last in the list, draws nothing.
    EXPECT_EQ(RecordingGL::CallsNamed("glDrawArrays").size(), game.map().objects.size() - 1);
}

// An object without a model stops the frame at its turn: nothing of it or after it is drawn, and the frame
// hands the failure back.
TEST(FramePass, AnObjectWithoutAModelStopsTheFrameAtItsTurn)
{
    GameHarness game(smallMaze);
    game.game.SetDrawMode(DrawMode::All);
    GameObject unmade;
    std::vector<GameObject*>& objects = game.map().objects;
    objects.insert(objects.begin() + 1, &unmade);
    RecordingGL::Clear();
    const Outcome outcome = game.Frame();
    EXPECT_EQ(outcome, Outcome::Failed);
    EXPECT_TRUE(FailsWith(outcome.failure, "GameObject must be given a valid model before calling Update()\n"));
    EXPECT_EQ(RecordingGL::CallsNamed("glDrawArrays").size(), 1u);
    objects.erase(objects.begin() + 1);
}

TEST(FramePass, ProjectionFollowsTheWindowSize)
{
    GameHarness game(smallMaze);
    RecordingGL::Clear();
    game.Frame();
    const std::vector<GLCall> matrices = RecordingGL::CallsNamed("glUniformMatrix4fv");
    const float h = static_cast<float>(std::tan(0.785f));
    EXPECT_FLOAT_EQ(matrices[1].floats[0], 1.0f / (1536.0f / 864.0f * h));
    EXPECT_EQ(matrices[1].args[1], 1);
    EXPECT_EQ(matrices[1].args[2], GL_FALSE);
}

// A pass that is not drawn makes no OpenGL call and plays as a drawn one, culled or not: the same moves,
// the same events (the key taken, the door opened) and the win in the same pass.
TEST(FramePass, APassNotDrawnPlaysAsADrawnOneWithoutOpenGL)
{
    const char* const corridor =
        "9 3\n"
        "WWWWWWWWW\n"
        "WSa0A00GW\n"
        "WWWWWWWWW\n";
    for (DrawMode mode : {DrawMode::Seen, DrawMode::All}) {
        GameHarness drawn(corridor);
        GameHarness mixed(corridor);
        drawn.game.SetDrawMode(mode);
        mixed.game.SetDrawMode(mode);
        drawn.platform.Hold(GameKey::W);
        mixed.platform.Hold(GameKey::W);
        FrameEvents seen;
        Outcome outcome = Outcome::Running;
        for (int pass = 0; pass < 600 && outcome == Outcome::Running; ++pass) {
            outcome = drawn.Frame();
            const bool shown = pass % 3 == 2;
            RecordingGL::Clear();
            const FrameReport report = mixed.game.FramePass(shown);
            if (!shown) {
                ASSERT_TRUE(RecordingGL::Calls().empty()) << "pass " << pass;
            }
            ASSERT_EQ(report.outcome.kind, outcome.kind) << "pass " << pass;
            ASSERT_TRUE(report.events == drawn.events) << "pass " << pass;
            ASSERT_TRUE(mixed.Eye() == drawn.Eye()) << "pass " << pass;
            seen.insert(seen.end(), report.events.begin(), report.events.end());
        }
        EXPECT_EQ(outcome, Outcome::Won);
        auto happened = [&](FrameEvent::Kind kind) {
            return std::any_of(seen.begin(), seen.end(), [kind](const FrameEvent& event) { return event.kind == kind; });
        };
        EXPECT_TRUE(happened(FrameEvent::Kind::KeyTaken) && happened(FrameEvent::Kind::DoorOpening));
    }
}

} // namespace
