#pragma once

// One object's share of a frame outside a level's frame pass, for the tests that drive a single piece.

#include "frame/FramePass.h"

class GameObject;
class Renderer;

// The object's turn as the frame pass takes it (UpdateObject), then its draw unless it is not drawn or the
// turn won the game or failed (the frame pass then stops right after it).
Outcome UpdateAndDraw(GameObject& object, Renderer& renderer);
