#pragma once

#include "assets/DrawRequest.h"
#include "world/ViewCulling.h"

#include <glm/mat4x4.hpp>

#include <cstddef>
#include <vector>

class Camera;
class GameObject;
class Map;
class Renderer;

// How the frame pass draws: only what can be seen (the default), everything (MAZE_DRAW_ALL=1), or both
// ways compared byte for byte every frame, showing the culled frame (MAZE_CULL_CHECK=1, for the tests).
enum class DrawMode { Seen, All, Check };

// The mode the environment asks for.
DrawMode DrawModeFromEnvironment();

// The frame pass's share of drawing only what can be seen: every object's logic still runs, in list
// order; only the draws of objects that cannot be seen are dropped.
class FrameCulling {
public:
    // `mode` is Seen or Check; drawing everything needs no culling at all.
    FrameCulling(const Map& map, DrawMode mode);

    // Works out what the camera sees this frame through its `view` and `projection`.
    void BeginFrame(const Camera& camera, const glm::mat4& view, const glm::mat4& projection);
    // Takes the drawn object at `index` of the list, just updated: draws it if it may show.
    void Offer(size_t index, const GameObject& object, Renderer& renderer);
    // In check mode draws the frame with everything, reads it back, draws it culled, and compares.
    void EndFrame(Renderer& renderer);

    // The list indices drawn this frame, in order.
    const std::vector<size_t>& DrawnIndices() const { return drawnIndices; }

private:
    ViewCulling culling;
    DrawMode mode;
    size_t asked = 0;
    size_t drawn = 0;
    std::vector<size_t> drawnIndices;
    std::vector<std::pair<DrawRequest, bool>> kept;  // check mode: every request, and whether it may show
    long long frame = 0;
};
