#include "frame/FrameCulling.h"

#include "core/EnvironmentFlag.h"
#include "core/Console.h"
#include "render/Renderer.h"
#include "scene/Camera.h"
#include "scene/Transformable.h"
#include "world/GameObject.h"


DrawMode DrawModeFromEnvironment()
{
    if (EnvironmentFlag("MAZE_CULL_CHECK")) {
        return DrawMode::Check;
    }
    return EnvironmentFlag("MAZE_DRAW_ALL") ? DrawMode::All : DrawMode::Seen;
}

FrameCulling::FrameCulling(const Map& map, DrawMode mode) : culling(map), mode(mode) {}

void FrameCulling::BeginFrame(const Camera& camera, const glm::mat4& view, const glm::mat4& projection)
{
    asked = 0;
    drawn = 0;
    drawnIndices.clear();
    kept.clear();
    ++frame;
    const glm::vec3 eye = camera.eye->WorldPosition();
    culling.BeginFrame(eye, camera.target->WorldPosition(), view, projection);
}

void FrameCulling::Offer(size_t index, const GameObject& object, Renderer& renderer)
{
    ++asked;
    // Asked before the draw is put together, so an object that cannot be seen costs no look at its node.
    const bool shows = culling.MayShow(index, object);
    if (shows) {
        ++drawn;
        drawnIndices.push_back(index);
    }
    if (mode == DrawMode::Check) {
        kept.emplace_back(object.GetDrawRequest(), shows);
    } else if (shows) {
        renderer.Draw(object.GetDrawRequest());
    }
}

void FrameCulling::EndFrame(Renderer& renderer)
{
    if (mode != DrawMode::Check) {
        return;
    }
    renderer.ClearFrame();
    for (const auto& [request, shows] : kept) {
        renderer.Draw(request);
    }
    const std::vector<unsigned char> everything = renderer.ReadFrame();
    renderer.ClearFrame();
    for (const auto& [request, shows] : kept) {
        if (shows) {
            renderer.Draw(request);
        }
    }
    const std::vector<unsigned char> seen = renderer.ReadFrame();
    size_t differing = 0;
    for (size_t i = 0; i < everything.size(); ++i) {
        differing += everything[i] != seen[i] ? 1 : 0;
    }
    DiagnosticWrite(Format("cull check: frame %lld drew %zu of %zu, %zu bytes differ\n", frame, drawn, asked,
                 differing));
}
