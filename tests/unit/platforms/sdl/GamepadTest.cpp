// Playing with a game controller: SDL's virtual pad drives the whole game without hardware, through the
// same event handling the main loop does. Where a pad gives what a key gives, the player's path must be
// the keys' path to the last bit.

#include "platforms/sdl/Gamepads.h"
#include "platforms/sdl/SdlInput.h"
#include "session/TouchControls.h"
#include "platforms/sdl/WindowEvents.h"
#include "assets/GameRules.h"
#include "support/GameHarness.h"
#include "support/SdlEvents.h"
#include "support/VirtualPad.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// The positive end of an SDL axis; the negative end reaches one further, to -32768.
constexpr Sint16 full = 32767;

class Gamepad : public testing::Test {
protected:
    static void SetUpTestSuite() { SDL_Init(SDL_INIT_GAMECONTROLLER); }
    static void TearDownTestSuite() { SDL_Quit(); }
    void SetUp() override
    {
        // SDL's queue is shared by the whole suite, so events left by an earlier test are thrown
        // away here; otherwise the first `Pump` would act on them.
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
    }
};

// A game whose controls hold the pads, as the hosts set them up.
struct PadGame : GameHarness {
    // The body runs after the harness and `pads` are both built, so the controls are given a
    // source that already exists.
    explicit PadGame(const std::string& mapText) : GameHarness(mapText) { game.GetControls().AddSource(pads); }
    Gamepads pads;
};

// What the main loop does with the queue, short of the window: pads come and go, and each event reaches
// the game as the game's own.
void Pump(PadGame& game)
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // The pads see each event before it is translated, so an arrival or removal is known by
        // the next frame. Polling also makes SDL refresh the pads' state, which is why `Pump` must
        // come before `Frame`.
        game.pads.HandleSdlEvent(event);
        if (const std::optional<Action> action =
                ActionOf(event, WindowPolicy::Desktop(), game.platform.IsRelativeMouseMode())) {
            game.game.Act(*action);
        }
    }
}

// What the player did in a frame: where the eye stood, where it looked, and whether a key was carried.
struct Moment {
    glm::vec3 eye;
    glm::vec3 heading;
    bool carrying;
    // Compares the floats exactly, with no tolerance, which is what holds the pad to the very same
    // path as the keys.
    bool operator==(const Moment&) const = default;
};

// GoogleTest prints a differing moment through this operator. The heading's z is compared but not
// printed.
std::ostream& operator<<(std::ostream& out, const Moment& moment)
{
    return out << "eye (" << moment.eye.x << ", " << moment.eye.y << ", " << moment.eye.z << ") heading ("
               << moment.heading.x << ", " << moment.heading.y << ")" << (moment.carrying ? " carrying" : "");
}

// Something done with the pad and what the keyboard does to the same effect, before frame `frame`.
struct Input {
    int frame;
    std::function<void(VirtualPad&)> pad;
    std::function<void(GameHarness&)> keys;
};

// `frames` is an upper limit, since a win ends the run sooner. The inputs may stand in any order,
// because `Play` looks through all of them before each frame.
struct PathCase {
    std::string name;
    std::string map;
    int frames;
    std::vector<Input> inputs;
};

// `PrintToStringParamName` makes the test's name from this output, so a case's name must be unique
// and hold only letters, digits and underscores.
std::ostream& operator<<(std::ostream& out, const PathCase& c)
{
    return out << c.name;
}

using Trace = std::vector<Moment>;

// Runs the case with the pad (or with the keys when `pad` is null) and traces every frame.
Trace Play(const PathCase& c, VirtualPad* pad)
{
    PadGame game(CorridorMap(c.map));
    Trace trace;
    for (int frame = 0; frame < c.frames; ++frame) {
        // Inputs go in before `Pump`, so an event queued for a frame already counts in that same
        // frame.
        for (const Input& input : c.inputs) {
            if (input.frame != frame) continue;
            if (pad != nullptr) input.pad(*pad);
            else input.keys(game);
        }
        Pump(game);
        // The winning frame is not traced: a win in frame 50, counted from 0, leaves 50 moments.
        // Two runs that win on different frames therefore differ in length.
        if (game.Frame() == Outcome::Won) break;
        trace.push_back({game.Eye(), game.Heading(), game.player().carriedKey != nullptr});
    }
    return trace;
}

Input Hold(SDL_GameControllerAxis axis, Sint16 value, GameKey key, int frame = 0)
{
    // Neither side is let go again by this input: the axis keeps its value and the key stays held.
    // The lambdas copy what they use because they run long after this function has returned.
    return {frame, [=](VirtualPad& pad) { pad.Axis(axis, value); }, [=](GameHarness& game) { game.platform.Hold(key); }};
}

Input HoldButton(SDL_GameControllerButton button, GameKey key, int frame = 0)
{
    // The key is held on the platform, not queued as an event, since walking and stepping are read
    // as a state in every frame.
    return {frame, [=](VirtualPad& pad) { pad.Button(button, true); },
            [=](GameHarness& game) { game.platform.Hold(key); }};
}

// Queues a key's press or release as the keyboard would.
void QueueKey(SDL_Keycode key, bool down)
{
    // The fields not set stay zero, so the event does not count as a key repeat.
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

Input Press(SDL_GameControllerButton button, SDL_Keycode key, int frame = 0)
{
    // Unlike `HoldButton`, the key goes through SDL's queue here, so both sides reach the game
    // through `ActionOf` in `Pump`.
    return {frame, [=](VirtualPad& pad) { pad.Button(button, true); }, [=](GameHarness&) { QueueKey(key, true); }};
}

Input Release(SDL_GameControllerButton button, SDL_Keycode key, int frame)
{
    return {frame, [=](VirtualPad& pad) { pad.Button(button, false); }, [=](GameHarness&) { QueueKey(key, false); }};
}

const std::string corridor = "S0a00000G";

// Deriving from `Gamepad` gives each case the suite's SDL start-up and an emptied event queue.
class PadPath : public Gamepad, public testing::WithParamInterface<PathCase> {};

TEST_P(PadPath, IsTheKeysPath)
{
    // The keys play first, before a virtual pad exists, so no pad can add to their path.
    const Trace keys = Play(GetParam(), nullptr);
    VirtualPad pad;
    ASSERT_TRUE(pad.attached) << SDL_GetError();
    const Trace pads = Play(GetParam(), &pad);
    // Equal lengths make the indexing below valid, and show that both runs won on the same frame
    // or not at all.
    ASSERT_EQ(pads.size(), keys.size());
    for (std::size_t frame = 0; frame < keys.size(); ++frame) {
        ASSERT_EQ(pads[frame], keys[frame]) << "frame " << frame;
    }
    // Two players standing still would also agree, so the keys' first and last moments must differ
    // for the comparison to mean anything.
    EXPECT_NE(keys.front(), keys.back()) << "the case must move the player";
}

// SDL's vertical axis grows downwards, so pushing the stick ahead gives the negative end.
const Sint16 up = -32768;

// The frame numbers are part of what is tested. A jump is pressed before frame 5 and released
// before frame 6, and the crouch lasts from frame 3 until the release before frame 50. Dropping
// acts on the release, so X pressed before frame 60 drops the key only before frame 61; without
// the `Release` that case would drop nothing.
INSTANTIATE_TEST_SUITE_P(
    Controls, PadPath,
    testing::Values(
        PathCase{"StickForwardWalksAsW", corridor, 120, {Hold(SDL_CONTROLLER_AXIS_LEFTY, up, GameKey::W)}},
        PathCase{"StickBackWalksAsS", "0S000G", 30, {Hold(SDL_CONTROLLER_AXIS_LEFTY, full, GameKey::S)}},
        PathCase{"StickSidewaysStepsAsAAndD", "S0000G", 40,
                 {Hold(SDL_CONTROLLER_AXIS_LEFTX, -32768, GameKey::A),
                  Hold(SDL_CONTROLLER_AXIS_LEFTX, full, GameKey::D, 20)}},
        PathCase{"DpadWalksAndStepsAsTheKeys", corridor, 60,
                 {HoldButton(SDL_CONTROLLER_BUTTON_DPAD_UP, GameKey::W),
                  HoldButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GameKey::D, 10)}},
        PathCase{"AJumpsAsSpace", corridor, 80,
                 {Hold(SDL_CONTROLLER_AXIS_LEFTY, up, GameKey::W), Press(SDL_CONTROLLER_BUTTON_A, SDLK_SPACE, 5),
                  Release(SDL_CONTROLLER_BUTTON_A, SDLK_SPACE, 6)}},
        PathCase{"BHeldCrouchesAsLeftCtrl", corridor, 80,
                 {Hold(SDL_CONTROLLER_AXIS_LEFTY, up, GameKey::W),
                  Press(SDL_CONTROLLER_BUTTON_B, SDLK_LCTRL, 3),
                  Release(SDL_CONTROLLER_BUTTON_B, SDLK_LCTRL, 50)}},
        PathCase{"XDropsTheKeyAsG", corridor, 120,
                 {Hold(SDL_CONTROLLER_AXIS_LEFTY, up, GameKey::W), Press(SDL_CONTROLLER_BUTTON_X, SDLK_g, 60),
                  Release(SDL_CONTROLLER_BUTTON_X, SDLK_g, 61)}}),
    testing::PrintToStringParamName());

TEST_F(Gamepad, RightStickTurnsUpToTwiceTheArrowsTurn)
{
    VirtualPad pad;
    ASSERT_TRUE(pad.attached) << SDL_GetError();
    PadGame game(CorridorMap(corridor));
    const glm::vec3 before = game.Heading();
    const glm::vec3 eye = game.Eye();
    pad.Axis(SDL_CONTROLLER_AXIS_RIGHTX, full);
    Pump(game);
    game.Frame();
    const glm::vec3 after = game.Heading();
    // The signed angle between the headings, from their cross and dot products, positive to the
    // left. From (1, 0) to (0, -1) the cross product is -1 and the dot product 0, which gives a
    // quarter turn to the right as a negative angle.
    const float turned = std::atan2(before.x * after.y - before.y * after.x, glm::dot(before, after));
    // A frame makes several player updates, each turning by its own share, so the expected angle
    // is the turn per update times the updates per frame, doubled for a full push.
    EXPECT_NEAR(turned, -2.0f * GameRules::turnPerUpdate * GameRules::playerUpdatesPerFrame, 1e-4f) << "to the right";
    EXPECT_EQ(game.Eye(), eye) << "turning alone";
}

// What one pad held at rest, part-way and fully gives, against the key's amount (1) and the arrows'.
struct Deflection {
    const char* what;
    Sint16 leftX, leftY, rightX;
    // In the order walk, step, turn: ahead, to the right and to the left are positive. Walk and
    // step reach 1, turn reaches 2.
    PlayerCommand expected;
};

TEST_F(Gamepad, DeadZonesAndDeflection)
{
    const Sint16 half = static_cast<Sint16>(32767 * 0.575f);  // half way from the dead zone to full
    // The round dead zone goes by the stick's distance from the centre: 5000 on both axes is about
    // 7071, or 0.22 of full, and still gives nothing. At the other end 30000, about 0.92 of full,
    // already gives the whole amount.
    const Deflection cases[] = {
        {"at rest", 0, 0, 0, {0.0f, 0.0f, 0.0f}},
        {"left stick inside its round dead zone", 5000, -5000, 0, {0.0f, 0.0f, 0.0f}},
        {"right stick inside its dead zone", 0, 0, 7000, {0.0f, 0.0f, 0.0f}},
        {"left stick half way ahead", 0, static_cast<Sint16>(-half), 0, {0.5f, 0.0f, 0.0f}},
        {"left stick near the rim counts as full", static_cast<Sint16>(30000), 0, 0, {0.0f, 1.0f, 0.0f}},
        {"right stick half way left turns gently", 0, 0, static_cast<Sint16>(-half), {0.0f, 0.0f, 0.5f}},
        {"right stick full right", 0, 0, full, {0.0f, 0.0f, -2.0f}},
    };
    VirtualPad pad;
    ASSERT_TRUE(pad.attached) << SDL_GetError();
    // No event is handed to these pads, so the count of 1 shows that a pad attached beforehand is
    // found on construction.
    Gamepads pads;
    ASSERT_EQ(pads.Count(), 1);
    for (const Deflection& c : cases) {
        // All three axes are set in every round, so nothing is left over from the case before.
        pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, c.leftX);
        pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, c.leftY);
        pad.Axis(SDL_CONTROLLER_AXIS_RIGHTX, c.rightX);
        // A virtual pad's new values take effect only when SDL updates its joysticks; without this
        // the command would still come from the previous case.
        SDL_PumpEvents();
        const PlayerCommand command = pads.NextCommand();
        EXPECT_NEAR(command.walk, c.expected.walk, 0.01f) << c.what;
        EXPECT_NEAR(command.step, c.expected.step, 0.01f) << c.what;
        EXPECT_NEAR(command.turn, c.expected.turn, 0.01f) << c.what;
    }
}

TEST_F(Gamepad, HeldKeysWinOverAPadPushedLess)
{
    VirtualPad pad;
    ASSERT_TRUE(pad.attached) << SDL_GetError();
    PadGame game(CorridorMap(corridor));
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(20000));  // part-way back
    Pump(game);
    game.platform.Hold(GameKey::W);
    // The stronger input wins and the two are not added. The pad asks for a little over half speed
    // back, so a sum would give less than 0.5 instead of exactly 1.
    EXPECT_EQ(game.game.GetControls().NextCommand(), (PlayerCommand{1.0f, 0.0f, 0.0f}));
    game.platform.Release(GameKey::W);
    EXPECT_LT(game.game.GetControls().NextCommand().walk, 0.0f) << "the pad alone walks back";
}

TEST_F(Gamepad, PadsArriveAndLeaveWhilePlaying)
{
    PadGame game(CorridorMap(corridor));
    const Gamepads& pads = game.pads;
    EXPECT_EQ(pads.Count(), 0);
    Pump(game);
    game.Frame();
    const glm::vec3 start = game.Eye();
    EXPECT_EQ(game.Eye(), start) << "no pad, no move";

    auto pad = std::make_unique<VirtualPad>();
    ASSERT_TRUE(pad->attached) << SDL_GetError();
    // The stick is pushed before the game has heard of the pad, so the arrival and the push are
    // both picked up by the next `Pump`.
    pad->Axis(SDL_CONTROLLER_AXIS_LEFTY, up);
    Pump(game);
    EXPECT_EQ(pads.Count(), 1);
    game.Frame();
    EXPECT_GT(game.Eye().x, start.x) << "the new pad walks";

    // The stick is still pushed when the pad goes, so a value kept from its last state would show
    // up as movement in the next frame.
    pad->Unplug();
    Pump(game);
    EXPECT_EQ(pads.Count(), 0);
    const glm::vec3 left = game.Eye();
    game.Frame();
    EXPECT_EQ(game.Eye(), left) << "a pad pulled out while pushed holds nothing";

    VirtualPad again;
    Pump(game);
    EXPECT_EQ(pads.Count(), 1) << "plugged in once more";
}

TEST(GamepadButtons, StandInForTheirKeys)
{
    // Y and the guide button are paired with an unknown key, which stands for doing nothing.
    const std::pair<SDL_GameControllerButton, SDL_Keycode> buttons[] = {
        {SDL_CONTROLLER_BUTTON_A, SDLK_SPACE},      {SDL_CONTROLLER_BUTTON_B, SDLK_LCTRL},
        {SDL_CONTROLLER_BUTTON_X, SDLK_g},          {SDL_CONTROLLER_BUTTON_START, SDLK_F11},
        {SDL_CONTROLLER_BUTTON_BACK, SDLK_ESCAPE},  {SDL_CONTROLLER_BUTTON_Y, SDLK_UNKNOWN},
        {SDL_CONTROLLER_BUTTON_GUIDE, SDLK_UNKNOWN},
    };
    for (const WindowPolicy& policy : {WindowPolicy::Desktop(), WindowPolicy::Page()}) {
        for (const auto& [button, key] : buttons) {
            const char* name = SDL_GameControllerGetStringForButton(button);
            for (const bool down : {true, false}) {
                // The button is compared with its key and not with a fixed action, so a change to
                // what a key does must be made for its button too.
                EXPECT_EQ(ActionOf(ButtonEvent(button, down), policy, true), ActionOf(KeyEvent(key, down), policy, true))
                    << name << (down ? " pressed" : " released");
            }
        }
    }
    EXPECT_EQ(ActionOf(ButtonEvent(SDL_CONTROLLER_BUTTON_Y, false), WindowPolicy::Desktop(), true), std::nullopt);
}

TEST(GamepadButtons, BackQuitsOnTheDesktopOnly)
{
    // The event is a release, because quitting acts when the button or Escape is let go.
    const SDL_Event back = ButtonEvent(SDL_CONTROLLER_BUTTON_BACK, false);
    EXPECT_EQ(ActionOf(back, WindowPolicy::Desktop(), true), Action(Action::Quit));
    EXPECT_EQ(ActionOf(back, WindowPolicy::Page(), true), std::nullopt);
}

// The touch screen's controls hold the same state and send the same buttons as a pad.
TEST_F(Gamepad, TouchStickWalksAsWAndDragsTurnOnce)
{
    GameHarness keys(CorridorMap(corridor));
    keys.platform.Hold(GameKey::W);
    PadGame touched(CorridorMap(corridor));
    TouchControls touch;
    touched.game.GetControls().AddSource(touch);
    // The stick is moved after it was added as a source, so the controls must read it anew in each
    // frame. As on a pad, negative y is ahead.
    touch.HoldStick(0.0f, -1.0f);
    for (int frame = 0; frame < 30; ++frame) {
        keys.Frame();
        touched.Frame();
        ASSERT_EQ(touched.Eye(), keys.Eye()) << "frame " << frame;
    }
    // Lets go of the stick, so that what follows comes from the drag alone.
    touch.Release();
    const glm::vec3 before = touched.Heading();
    touch.Drag(50.0f);
    touched.Frame();
    const glm::vec3 after = touched.Heading();
    const float turned = std::atan2(before.x * after.y - before.y * after.x, glm::dot(before, after));
    EXPECT_LT(turned, -0.1f) << "a drag to the right turns right";
    touched.Frame();
    // The next frame must not turn again, as it would with a stick that is held. A dot product
    // within 1e-6 of 1 allows about 0.0014 radians, far below the 0.1 the drag turned at least.
    EXPECT_NEAR(glm::dot(touched.Heading(), after), 1.0f, 1e-6f) << "and only once";

    // What the page queues for a touch button: the button event of a pad that is not there.
    SDL_Event press{};
    press.type = SDL_CONTROLLERBUTTONDOWN;
    // No pad has the id -1, so the pads must let the event pass and the translation must not
    // depend on which pad sent it.
    press.cbutton.which = -1;
    press.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    press.cbutton.state = SDL_PRESSED;
    SDL_PushEvent(&press);
    Pump(touched);
    touched.Frame();
    EXPECT_GT(touched.Eye().z, 0.5f) << "the touch A button jumps";
}

} // namespace
