#include "app/Game.h"

void Game::SetUp(const std::string&) {}

void Game::HandleEvent(const SDL_Event&) {}

void Game::FramePass() {}

void Game::ReleaseGL() {}

void Game::Destroy() {}
