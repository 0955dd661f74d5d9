#pragma once

// The drawing size in pixels: the -w size, or the maximized window's. Fixed after start-up; the frame
// reads it for the projection's aspect ratio.
extern int windowWidth;
extern int windowHeight;
