#include "frame/FrameCulling.h"

#include "core/EnvironmentFlag.h"
#include "core/Console.h"
#include "render/Renderer.h"
#include "scene/Camera.h"
#include "scene/Transformable.h"
#include "world/GameObject.h"
#include "world/Map.h"


DrawMode DrawModeFromEnvironment()
{
    if (EnvironmentFlag("MAZE_CULL_CHECK")) {
        return DrawMode::Check;
    }
    return EnvironmentFlag("MAZE_DRAW_ALL") ? DrawMode::All : DrawMode::Seen;
}

FrameCulling::FrameCulling(const Map& map, DrawMode mode) : map(map), culling(map), mode(mode) {}

void FrameCulling::BeginFrame(const Camera& camera, const glm::mat4& view, const glm::mat4& projection)
{
    // Draw-only objects all draw in the whole frame, visited or not; the others count as they are offered.
    asked = culling.DrawOnlyCount();
    drawn = 0;
    lastFlat = ViewCulling::none;
    kept.clear();
    ++frame;
    const glm::vec3 eye = camera.eye->WorldPosition();
    culling.BeginFrame(eye, camera.target->WorldPosition(), view, projection);
}

const std::vector<std::uint32_t>* FrameCulling::Visits() const
{
    return mode == DrawMode::Check ? nullptr : culling.Visits();
}

void FrameCulling::Offer(size_t index, const GameObject& object, Renderer& renderer)
{
    if (!culling.DrawOnly(index)) {
        ++asked;
    }
    // Checking visits everything: what the culled frame would not visit goes into the whole frame only.
    if (!culling.Visited(index)) {
        Take(object, Step::None, true, renderer);
        return;
    }
    // Asked before the draw is put together, so an object that cannot be seen costs no look at its node.
    const bool shows = culling.MayShow(index, object);
    const bool flat = object.textureIndex == -1;
    if (shows) {
        ++drawn;
        if (!flat) {
            CatchUpColour(index, renderer);
        }
    }
    if (flat) {
        lastFlat = static_cast<std::uint32_t>(index);
    }
    // An untextured object that does not show still uploads its colour, for the textured ones after it.
    Take(object, shows ? Step::Draw : flat ? Step::Skip : Step::None, true, renderer);
}

void FrameCulling::CatchUpColour(size_t index, Renderer& renderer)
{
    const std::uint32_t before = culling.FlatDrawOnlyBefore(index);
    if (before != ViewCulling::none && (lastFlat == ViewCulling::none || before > lastFlat)) {
        Take(*map.objects[before], Step::Skip, false, renderer);
        lastFlat = before;
    }
}

void FrameCulling::Take(const GameObject& object, Step step, bool inFull, Renderer& renderer)
{
    if (mode == DrawMode::Check) {
        kept.push_back({object.GetDrawRequest(), step, inFull});
    } else if (step == Step::Draw) {
        renderer.Draw(object.GetDrawRequest());
    } else if (step == Step::Skip) {
        renderer.Skip(object.GetDrawRequest());
    }
}

void FrameCulling::EndFrame(Renderer& renderer)
{
    // The next frame's first textured pieces see the colour the end of this one left.
    CatchUpColour(map.objects.size(), renderer);
    if (mode != DrawMode::Check) {
        return;
    }
    renderer.ClearFrame();
    for (const Kept& each : kept) {
        if (each.inFull) {
            renderer.Draw(each.request);
        }
    }
    const std::vector<unsigned char> everything = renderer.ReadFrame();
    renderer.ClearFrame();
    for (const Kept& each : kept) {
        if (each.step == Step::Draw) {
            renderer.Draw(each.request);
        } else if (each.step == Step::Skip) {
            renderer.Skip(each.request);
        }
    }
    const std::vector<unsigned char> seen = renderer.ReadFrame();
    size_t differing = 0;
    for (size_t i = 0; i < everything.size(); ++i) {
        differing += everything[i] != seen[i] ? 1 : 0;
    }
    // As unsigned long long: Windows' C runtime knows no %zu.
    DiagnosticWrite(Format("cull check: frame %lld drew %llu of %llu, %llu bytes differ\n", frame,
                           static_cast<unsigned long long>(drawn), static_cast<unsigned long long>(asked),
                           static_cast<unsigned long long>(differing)));
}
