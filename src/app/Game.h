#pragma once

#include <SDL2/SDL_events.h>

#include <string>

// The game's share of the main routine: its set-up, its input, its frame pass and its teardown.
class Game {
public:
    // Loads everything the game draws and plays with; every failure ends the process.
    void SetUp(const std::string& mapFile);
    // Offered every event drawn from the queue.
    void HandleEvent(const SDL_Event& event);
    // Runs between clearing and showing each frame.
    void FramePass();
    // First teardown point: the OpenGL objects, while the context lives.
    void ReleaseGL();
    // Second teardown point: the objects the main routine holds, after SDL has quit.
    void Destroy();
};
