/*
 * Decides, object by object, whether a draw request reaches the screen, and in check mode replays
 * the frame both ways to compare them. BeginFrame must come first, as it clears the counters and
 * gives the culling its view. After that each object needs SetCurrent, Admits and Submit in that
 * order, because Submit relies on the verdict Admits left behind. EndFrame has work only in check
 * mode.
 */
#include "app/FrameCulling.h"

#include "scene/Camera.h"
#include "scene/Transformable.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool Set(const char* name)
{
    const char* value = std::getenv(name);
    // Only the exact text "1" switches a flag on; "0", "true" or an empty value leaves it off.
    return value != nullptr && std::strcmp(value, "1") == 0;
}

} // namespace

DrawMode DrawModeFromEnvironment()
{
    // Tested first, so check mode wins when both variables are set.
    if (Set("MAZE_CULL_CHECK")) {
        return DrawMode::Check;
    }
    return Set("MAZE_DRAW_ALL") ? DrawMode::All : DrawMode::Seen;
}

FrameCulling::FrameCulling(const Map& map, DrawMode mode) : culling(map), mode(mode) {}

void FrameCulling::BeginFrame(const Camera& camera, float aspect)
{
    asked = 0;
    drawn = 0;
    drawnIndices.clear();
    kept.clear();
    ++frame;
    if (mode == DrawMode::All) {
        return;
    }
    // The same matrices the camera and the projection upload this frame.
    const glm::vec3 eye = camera.eye->WorldPosition();
    const glm::vec3 target = camera.target->WorldPosition();
    // The up object is a point, while LookAt takes a direction, hence the subtraction: eye (3, 1,
    // 0) and up (3, 2, 0) give (0, 1, 0).
    const glm::mat4 view = LookAt(eye, target, camera.up->WorldPosition() - eye);
    culling.BeginFrame(eye, target, view, Perspective(aspect));
}

bool FrameCulling::Admits(const GameObject& object)
{
    ++asked;
    // In All mode the short circuit matters: BeginFrame returned early, so the culling has no view
    // for this frame.
    currentShows = mode == DrawMode::All || culling.MayShow(current, object);
    if (currentShows) {
        ++drawn;
        drawnIndices.push_back(current);
    }
    return currentShows || mode == DrawMode::Check;
}

void FrameCulling::Submit(const GameObject&, const DrawRequest& request)
{
    if (mode == DrawMode::Check) {
        // The request is copied but its model pointer is not followed, so the model must live
        // until EndFrame.
        kept.emplace_back(request, currentShows);
    } else {
        CarryOut(request);
    }
}

void FrameCulling::EndFrame(int width, int height)
{
    if (mode != DrawMode::Check) {
        return;
    }
    ClearFrame();
    for (const auto& [request, show] : kept) {
        CarryOut(request);
    }
    const std::vector<unsigned char> everything = ReadFrame(width, height);
    ClearFrame();
    // Drawn second so that the culled picture is the one left in the frame buffer.
    for (const auto& [request, show] : kept) {
        if (show) {
            CarryOut(request);
        }
    }
    const std::vector<unsigned char> seen = ReadFrame(width, height);
    size_t differing = 0;
    for (size_t i = 0; i < everything.size(); ++i) {
        // Counts bytes, not pixels, so one wrong pixel can add more than one.
        differing += everything[i] != seen[i] ? 1 : 0;
    }
    std::fprintf(stderr, "cull check: frame %lld drew %zu of %zu, %zu bytes differ\n", frame, drawn, asked,
                 differing);
    std::fflush(stderr);
}
