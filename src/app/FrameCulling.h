#pragma once

#include "render/DrawRequest.h"
#include "world/GameObject.h"
#include "world/ViewCulling.h"

#include <cstddef>
#include <vector>

class Camera;
class Map;

// How the frame pass draws: only what can be seen (the default), everything (MAZE_DRAW_ALL=1), or both
// ways compared byte for byte every frame, showing the culled frame (MAZE_CULL_CHECK=1, for the tests).
enum class DrawMode { Seen, All, Check };

// The mode the environment asks for.
DrawMode DrawModeFromEnvironment();

// Stands between the objects and the screen during the frame pass: every object's logic still runs,
// in list order; only the draws of objects that cannot be seen are dropped.
class FrameCulling : public DrawSink {
public:
    FrameCulling(const Map& map, DrawMode mode);

    // Works out what the camera sees this frame, with the projection of this aspect ratio.
    void BeginFrame(const Camera& camera, float aspect);
    // The list index of the object whose Update runs next.
    void SetCurrent(size_t index) { current = index; }
    // Whether the object may show; in check mode every object hands in its draw.
    bool Admits(const GameObject& object) override;
    // Draws the request at once; in check mode keeps it for EndFrame.
    void Submit(const GameObject& object, const DrawRequest& request) override;
    // In check mode draws the frame with everything, reads it back, draws it culled, and compares.
    void EndFrame(int width, int height);

    DrawMode Mode() const { return mode; }
    // Objects that asked to draw this frame, and how many of them were drawn (or would be, in check mode).
    size_t Asked() const { return asked; }
    size_t Drawn() const { return drawn; }
    // The list indices drawn this frame, in order.
    const std::vector<size_t>& DrawnIndices() const { return drawnIndices; }
    const ViewCulling& Culling() const { return culling; }

private:
    ViewCulling culling;
    DrawMode mode;
    size_t current = 0;
    bool currentShows = false;
    size_t asked = 0;
    size_t drawn = 0;
    std::vector<size_t> drawnIndices;
    std::vector<std::pair<DrawRequest, bool>> kept;  // check mode: every request, and whether it may show
    long long frame = 0;
};
