/*
 * Asks the browser itself about the pointer lock; a failed query counts as unlocked.
 */
#include "platforms/web/WebPlatform.h"

#include <emscripten/html5.h>

bool WebPlatform::IsRelativeMouseMode()
{
    EmscriptenPointerlockChangeEvent status{};
    return emscripten_get_pointerlock_status(&status) == EMSCRIPTEN_RESULT_SUCCESS && status.isActive;
}
