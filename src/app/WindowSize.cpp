/*
 * Holds the shared drawing size, starting at 16:9 (1536 / 864 = 1.78).
 */
#include "app/WindowSize.h"

int windowWidth = 1536;
int windowHeight = 864;
