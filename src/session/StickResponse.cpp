#include "session/StickResponse.h"

#include <algorithm>
#include <cmath>

namespace {

// A stick at rest rarely reads zero: within this share of its travel it counts as let go.
constexpr float deadZone = 0.25f;
// Sticks worn or square-gated never quite reach their rim: from this share on they count as full.
constexpr float fullDeflection = 0.9f;
// The right stick all the way turns this many times as fast as the arrow keys.
constexpr float fastestTurn = 2.0f;

// The share of the dead zone to full deflection that `deflection` (0 upwards) covers, 0..1.
float Travel(float deflection)
{
    return std::clamp((deflection - deadZone) / (fullDeflection - deadZone), 0.0f, 1.0f);
}

} // namespace

PlayerCommand StickCommand(float x, float y)
{
    const float deflection = std::hypot(x, y);
    if (deflection <= deadZone) {
        return {};
    }
    const float scale = Travel(deflection) / deflection;
    return {std::clamp(-y * scale, -1.0f, 1.0f), std::clamp(x * scale, -1.0f, 1.0f), 0.0f};
}

float TurnAmount(float x)
{
    const float travel = Travel(std::fabs(x));
    return (x > 0.0f ? -fastestTurn : fastestTurn) * travel * travel;
}
