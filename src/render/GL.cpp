#include "render/GL.h"

bool LoadGL(GLADloadfunc resolve)
{
    return gladLoadGL(resolve) != 0;
}
