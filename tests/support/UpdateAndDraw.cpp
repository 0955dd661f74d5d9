#include "support/UpdateAndDraw.h"

#include "render/Renderer.h"
#include "world/GameObject.h"

FrameOutcome UpdateAndDraw(GameObject& object, Renderer& renderer)
{
    FrameOutcome outcome = UpdateObject(object);
    if (outcome != FrameOutcome::Running) {
        return outcome;
    }
    if (object.IsDrawn()) {
        renderer.Draw(object.GetDrawRequest());
    }
    return FrameOutcome::Running;
}
