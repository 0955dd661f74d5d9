#pragma once

#include "world/PlayerCommand.h"

// How a stick's deflection becomes a command, whatever the stick is: a pad's, or one drawn on a touch
// screen.

// The walk and step a left stick gives at (x, y), each in -1..1 with y downwards as SDL's axes are:
// nothing inside the dead zone, then growing with the deflection up to a key's full amount, reached a
// little before the rim. The dead zone is round, so a stick pushed straight ahead does not step.
PlayerCommand StickCommand(float x, float y);
// The turn a right stick pushed sideways by `x` (-1..1, to the right positive) gives: nothing inside the
// dead zone, then up to twice the arrows' turn, gently near the middle for fine aim.
float TurnAmount(float x);
