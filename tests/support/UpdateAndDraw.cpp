/*
 * Updates one object and, only while the outcome stays Running, hands its draw request to the
 * renderer.
 */
#include "support/UpdateAndDraw.h"

#include "render/Renderer.h"
#include "world/GameObject.h"

Outcome UpdateAndDraw(GameObject& object, Renderer& renderer)
{
    Outcome outcome = UpdateObject(object);
    if (outcome != Outcome::Running) {
        return outcome;
    }
    if (object.IsDrawn()) {
        renderer.Draw(object.GetDrawRequest());
    }
    return Outcome::Running;
}
