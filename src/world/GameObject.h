#pragma once

#include "assets/DrawRequest.h"
#include "core/Arena.h"
#include "scene/Updatable.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <span>
#include <vector>

class Transformable;
class Model;
class Map;
struct BoundingBox;

// What an object is in the level, so the map, the solid check and the culling need not ask its type.
enum class PieceKind { Other, Wall, Tile, Door, Key, Spawn, Goal, Player };

// Everything that stands in the maze, and the player: a node that places it, the model it is drawn
// with, a flat colour or a texture, and a collision box that hangs under the node.
class GameObject : public Updatable {
public:
    glm::vec3 color;                            // sent as "inColor" only when textureIndex is -1
    std::shared_ptr<Transformable> transform;   // the object's own node
    std::shared_ptr<BoundingBox> boundingBox;   // empty until UpdateBoundingBox first runs
    Model* model;                               // not owned; the model registry outlives every object
    int textureIndex;                           // "texID": -1 flat colour, 0 wall texture, 1 floor texture
    Map* map;                                   // not owned; set only for objects that look at others

    // A green, untextured object with a fresh node, no model and no box.
    GameObject();
    // An object drawn with `model`, magenta until coloured, boxed around the model's vertices in model space.
    // Its node and box are made in `arena` (on the heap for an allocator without one), which a level's
    // objects share.
    GameObject(Model* model, Map* map, const ArenaRef& arena = {});
    // Releases the box, then the node.
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // The object's own per-frame logic; the renderer draws it right after. Without a model the process ends.
    void Update() override;
    // Whether the frame draws the object after its update (the player is never drawn).
    virtual bool IsDrawn() const;
    // What the renderer needs to draw the object as it stands now.
    DrawRequest GetDrawRequest() const;
    // Whether the player cannot pass through the object.
    virtual bool IsSolid() const;
    // What the object is in the level; Other for anything not made from a map.
    virtual PieceKind Kind() const;

    // Replaces the box with one around `points` taken through the node's current world transform.
    void UpdateBoundingBox(const std::vector<glm::vec4>& points);
    // Whether the two objects' boxes overlap on every axis, ends inclusive; false if either has no box.
    bool Intersects(const GameObject& other) const;

private:
    // UpdateBoundingBox over any run of points, with the box made in `arena`.
    void PlaceBoundingBox(std::span<const glm::vec4> points, const ArenaRef& arena);
};
