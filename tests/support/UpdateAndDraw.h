#pragma once

// One object's share of a frame outside a level's frame pass, for the tests that drive a single piece.

#include "frame/FramePass.h"

class GameObject;
class Renderer;

// The object's update, then its draw unless it is not drawn or its update won the game (Won then, as the
// frame pass stops right after the goal's update).
FrameOutcome UpdateAndDraw(GameObject& object, Renderer& renderer);
