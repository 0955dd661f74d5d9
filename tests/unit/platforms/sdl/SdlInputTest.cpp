// The desktop's table from SDL's events to the game's actions, and what the host's actions do to the
// loop: M switches the sound off and on in every host, quitting and fullscreen only where the host gives
// them to the game, and the mouse turns only while it is the game's.

#include "platforms/sdl/SdlInput.h"
#include "platforms/sdl/WindowEvents.h"
#include "support/SdlEvents.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

SDL_Event QuitEvent()
{
    SDL_Event event{};
    event.type = SDL_QUIT;
    return event;
}

struct TableCase {
    std::string name;
    SDL_Event event;
    // An empty optional means that the event does nothing in the game.
    std::optional<Action> desktop;  // with the desktop's policy and the mouse the game's
    std::optional<Action> page;     // with a page's
};

TEST(SdlInput, TheDesktopsTableNamesEachEventByWhatItDoes)
{
    // Jump and crouch act on the press, while drop, mute, quit and fullscreen wait for the
    // release. Left Ctrl is the key that acts on both, since standing up ends the crouch. The rows
    // for right Ctrl and n check that similar keys do nothing. Only the mouse's sideways motion
    // counts: (-7, 3) turns by -7, and (0, 40) still gives an action, a turn by 0.
    const std::vector<TableCase> cases = {
        {"Space pressed", KeyEvent(SDLK_SPACE, true), Action::Jump, Action::Jump},
        {"Space released", KeyEvent(SDLK_SPACE, false), std::nullopt, std::nullopt},
        {"left Ctrl pressed", KeyEvent(SDLK_LCTRL, true), Action::Crouch, Action::Crouch},
        {"left Ctrl released", KeyEvent(SDLK_LCTRL, false), Action::Stand, Action::Stand},
        {"right Ctrl pressed", KeyEvent(SDLK_RCTRL, true), std::nullopt, std::nullopt},
        {"g pressed", KeyEvent(SDLK_g, true), std::nullopt, std::nullopt},
        {"g released", KeyEvent(SDLK_g, false), Action::Drop, Action::Drop},
        {"M pressed", KeyEvent(SDLK_m, true), std::nullopt, std::nullopt},
        {"M released", KeyEvent(SDLK_m, false), Action::Mute, Action::Mute},
        {"n released", KeyEvent(SDLK_n, false), std::nullopt, std::nullopt},
        {"Escape pressed", KeyEvent(SDLK_ESCAPE, true), std::nullopt, std::nullopt},
        {"Escape released", KeyEvent(SDLK_ESCAPE, false), Action::Quit, std::nullopt},
        {"F11 released", KeyEvent(SDLK_F11, false), Action::Fullscreen, std::nullopt},
        {"the window closed", QuitEvent(), Action::Quit, std::nullopt},
        {"the mouse moved", MouseEvent(-7, 3), Action::TurnBy(-7), Action::TurnBy(-7)},
        {"the mouse moved up and down", MouseEvent(0, 40), Action::TurnBy(0), Action::TurnBy(0)},
    };
    // The same event is asked under both policies, with the mouse the game's each time, so a
    // difference between the columns comes from the policy alone.
    for (const TableCase& c : cases) {
        EXPECT_EQ(ActionOf(c.event, WindowPolicy::Desktop(), true), c.desktop) << c.name;
        EXPECT_EQ(ActionOf(c.event, WindowPolicy::Page(), true), c.page) << c.name;
    }
}

TEST(SdlInput, TheMouseTurnsOnlyWhileItIsTheGames)
{
    EXPECT_EQ(ActionOf(MouseEvent(100, 0), WindowPolicy::Desktop(), false), std::nullopt);
    // Keys do not depend on who has the mouse.
    EXPECT_EQ(ActionOf(KeyEvent(SDLK_SPACE, true), WindowPolicy::Desktop(), false), Action(Action::Jump));
}

TEST(WindowEvents, MReleasedMutesAndUnmutesUnderEveryPolicy)
{
    for (const WindowPolicy& policy : {WindowPolicy::Desktop(), WindowPolicy::Page()}) {
        // Each policy starts from a new state, so a mute left by the first cannot hide a failure
        // in the second.
        LoopState state;
        // Takes an event through both halves, translation and then the loop, as a host would. An
        // event without an action leaves the state alone.
        auto take = [&](const SDL_Event& event) {
            if (const std::optional<Action> action = ActionOf(event, policy, true)) ApplyToLoop(*action, state);
        };
        take(KeyEvent(SDLK_m, true));
        EXPECT_FALSE(state.muted) << "not on the press";
        take(KeyEvent(SDLK_m, false));
        EXPECT_TRUE(state.muted);
        // Letting go of g does give an action, `Drop`, so this reaches `ApplyToLoop` and shows
        // that a player's action leaves the sound as it is.
        take(KeyEvent(SDLK_g, false));
        EXPECT_TRUE(state.muted) << "another key leaves it";
        take(KeyEvent(SDLK_m, false));
        EXPECT_FALSE(state.muted);
        EXPECT_FALSE(state.quitRequested);
        EXPECT_FALSE(state.fullscreen);
    }
}

TEST(WindowEvents, TheHostsActionsChangeTheLoopAndThePlayersLeaveIt)
{
    LoopState state;
    // The enumerators are wrapped in `Action` because a braced list in a loop needs a single type,
    // and `TurnBy` already gives an `Action`.
    for (const Action& action : {Action(Action::Jump), Action(Action::Crouch), Action(Action::Stand),
                                 Action(Action::Drop), Action::TurnBy(5)}) {
        ApplyToLoop(action, state);
    }
    // One check after all five is enough, as none of them may set a flag.
    EXPECT_FALSE(state.quitRequested || state.fullscreen || state.muted);
    ApplyToLoop(Action::Fullscreen, state);
    EXPECT_TRUE(state.fullscreen);
    // The same action goes both ways: it flips the flag and does not set it to a given value.
    ApplyToLoop(Action::Fullscreen, state);
    EXPECT_FALSE(state.fullscreen) << "and back";
    ApplyToLoop(Action::Quit, state);
    EXPECT_TRUE(state.quitRequested);
}

} // namespace
