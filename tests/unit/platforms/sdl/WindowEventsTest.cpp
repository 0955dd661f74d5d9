// M switches the sound off and on in every host: on its release, as the other window-level keys act; the
// key goes through SDL's translation as M.

#include "platforms/sdl/SdlInput.h"
#include "platforms/sdl/WindowEvents.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowEvents, MReleasedMutesAndUnmutesUnderEveryPolicy)
{
    for (const WindowPolicy& policy : {WindowPolicy::Desktop(), WindowPolicy::Page()}) {
        LoopState state;
        HandleWindowEvent(InputEvent::KeyDown(InputEvent::Key::M), state, nullptr, policy);
        EXPECT_FALSE(state.muted) << "not on the press";
        HandleWindowEvent(InputEvent::KeyUp(InputEvent::Key::M), state, nullptr, policy);
        EXPECT_TRUE(state.muted);
        HandleWindowEvent(InputEvent::KeyUp(InputEvent::Key::G), state, nullptr, policy);
        EXPECT_TRUE(state.muted) << "another key leaves it";
        HandleWindowEvent(InputEvent::KeyUp(InputEvent::Key::M), state, nullptr, policy);
        EXPECT_FALSE(state.muted);
        EXPECT_FALSE(state.quitRequested);
        EXPECT_FALSE(state.fullscreen);
    }
}

TEST(WindowEvents, SdlsMKeyIsTheGamesM)
{
    SDL_Event event{};
    event.type = SDL_KEYUP;
    event.key.keysym.sym = SDLK_m;
    EXPECT_EQ(TranslateSdlEvent(event).key, InputEvent::Key::M);
    event.key.keysym.sym = SDLK_n;
    EXPECT_EQ(TranslateSdlEvent(event).key, InputEvent::Key::Other);
}

} // namespace
