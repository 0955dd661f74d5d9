/*
 * Defines the global RenderState, its handles and locations starting at zero.
 */
#include "render/RenderState.h"

RenderState renderState;
