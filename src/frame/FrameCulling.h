#pragma once

#include "assets/DrawRequest.h"
#include "frame/ViewCulling.h"

#include <glm/mat4x4.hpp>

#include <cstddef>
#include <cstdint>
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
// order; the draws of objects that cannot be seen are dropped, and draw-only objects out of sight are
// not even visited. Every drawn piece still sees the "inColor" drawing everything would have left.
class FrameCulling {
public:
    // `mode` is Seen or Check; drawing everything needs no culling at all.
    FrameCulling(const Map& map, DrawMode mode);

    // Works out what the camera sees this frame through its `view` and `projection`.
    void BeginFrame(const Camera& camera, const glm::mat4& view, const glm::mat4& projection);
    // The list indices the frame pass visits this frame, in list order; null for every object. Checking
    // visits every object, to draw the whole frame too.
    const std::vector<std::uint32_t>* Visits() const;
    // Takes the drawn object at `index` of the list, just updated: draws it if it may show. An untextured
    // object that cannot be seen still leaves its colour for the textured ones after it.
    void Offer(size_t index, const GameObject& object, Renderer& renderer);
    // Leaves the colour the whole list would have left; in check mode draws the frame with everything,
    // reads it back, draws it culled, and compares.
    void EndFrame(Renderer& renderer);

private:
    // What the culled frame does with a request.
    enum class Step : std::uint8_t { None, Draw, Skip };
    // Before list index `index`: uploads the colour of the last unvisited draw-only object with a flat
    // colour if it came after the last flat colour the frame uploaded.
    void CatchUpColour(size_t index, Renderer& renderer);
    // Draws or skips the object now, or in check mode keeps its request (`inFull`: part of the frame with
    // everything).
    void Take(const GameObject& object, Step step, bool inFull, Renderer& renderer);

    struct Kept {
        DrawRequest request;
        Step step;
        bool inFull;
    };
    const Map& map;
    ViewCulling culling;
    DrawMode mode;
    size_t asked = 0;
    size_t drawn = 0;
    std::uint32_t lastFlat = ViewCulling::none;  // this frame: the last list index whose colour went up
    std::vector<Kept> kept;  // check mode: the whole frame's requests and the culled frame's steps
    long long frame = 0;
};
