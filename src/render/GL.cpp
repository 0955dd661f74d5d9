/*
 * Gets OpenGL ready to call and reports whether a version answers.
 */
#include "render/GL.h"

bool LoadGL(GLADloadfunc resolve)
{
#ifdef __EMSCRIPTEN__
    (void)resolve;
    return glGetString(GL_VERSION) != nullptr;
#else
    return gladLoadGL(resolve) != 0;
#endif
}
