#include "frame/FramePass.h"

#include "frame/FrameCulling.h"
#include "render/Renderer.h"
#include "scene/Camera.h"
#include "world/GameObject.h"
#include "world/Map.h"
#include "world/Player.h"

#include <cstdint>
#include <utility>

namespace {

// Hands out what happened since the last pass; the map starts a new list.
FrameReport Report(Outcome outcome, Map& map)
{
    FrameReport report{std::move(outcome), std::move(map.events)};
    map.events.clear();
    return report;
}

} // namespace

// Won when the object was the goal and the player touched it, Failed when the object cannot be drawn.
Outcome UpdateObject(GameObject& object)
{
    object.Update();
    if (object.map != nullptr && object.map->won) {
        return Outcome::Won;
    }
    if (std::optional<Failure> failure = object.CheckDrawable()) {
        return Outcome(std::move(*failure));
    }
    return Outcome::Running;
}

FrameReport RunFramePass(const FrameScene& scene)
{
    Renderer& renderer = scene.renderer;
    // Unseen, the pass visits every object: the culling's list of visits comes from the view.
    FrameCulling* culling = scene.drawn ? scene.culling : nullptr;
    if (scene.drawn) {
        renderer.UseProgram();
    }
    scene.player.Update();
    if (scene.drawn) {
        const glm::mat4 view = scene.camera.View();
        renderer.UploadView(view);
        renderer.UploadProjection();
        renderer.BindFrameResources();
        if (culling != nullptr) {
            culling->BeginFrame(scene.camera, view, renderer.Projection());
        }
    }
    // The player is the last entry, so it updates a second time, after the view went up. Drawing only
    // what can be seen, every object's logic still runs in list order; only draws are dropped, and objects
    // that only draw are not visited at all out of sight.
    const std::vector<GameObject*>& objects = scene.map.objects;
    const std::vector<std::uint32_t>* visits = culling != nullptr ? culling->Visits() : nullptr;
    const size_t count = visits != nullptr ? visits->size() : objects.size();
    for (size_t step = 0; step < count; ++step) {
        const size_t i = visits != nullptr ? (*visits)[step] : step;
        GameObject& object = *objects[i];
        Outcome outcome = UpdateObject(object);
        if (outcome != Outcome::Running) {
            return Report(std::move(outcome), scene.map);
        }
        if (!scene.drawn || !object.IsDrawn()) {
            continue;
        }
        if (culling == nullptr) {
            renderer.Draw(object.GetDrawRequest());
        } else {
            culling->Offer(i, object, renderer);
        }
    }
    if (culling != nullptr) {
        culling->EndFrame(renderer);
    }
    return Report(Outcome::Running, scene.map);
}
