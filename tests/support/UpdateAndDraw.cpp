#include "support/UpdateAndDraw.h"

#include "render/Renderer.h"
#include "world/GameObject.h"
#include "world/Map.h"

// Trap: this must tell a won frame as RunFramePass does; follow it when that changes.
FrameOutcome UpdateAndDraw(GameObject& object, Renderer& renderer)
{
    object.Update();
    if (object.map != nullptr && object.map->won) {
        return FrameOutcome::Won;
    }
    if (object.IsDrawn()) {
        renderer.Draw(object.GetDrawRequest());
    }
    return FrameOutcome::Running;
}
