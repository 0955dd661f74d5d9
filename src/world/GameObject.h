#pragma once

#include "assets/DrawRequest.h"
#include "core/Arena.h"
#include "core/Failure.h"
#include "scene/Updatable.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <optional>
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
    Model* model;                               // not owned; the model registry outlives every object
    int textureIndex;                           // "texID": -1 flat colour, 0 wall texture, 1 floor texture
    Map* map;                                   // not owned; set only for objects that look at others

    // A green, untextured object with a fresh node, no model and no box.
    GameObject();
    // An object drawn with `model`, magenta until coloured, boxed around the model's vertices in model space.
    // Its node is made in `arena` (on the heap for an allocator without one), which a level's objects share.
    // The box's nodes are made only when first asked for (GetBoundingBox): a level holds many thousands of
    // pieces whose boxes are only ever read.
    GameObject(Model* model, Map* map, const ArenaRef& arena = {});
    // Releases the box, then the node.
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // The object's own per-frame logic (none for a plain object); the renderer draws it right after.
    void Update() override;
    // Whether the frame draws the object after its update (the player is never drawn).
    virtual bool IsDrawn() const;
    // Why the frame cannot go on once the object has updated: it is drawn but has no model. Empty
    // otherwise.
    std::optional<Failure> CheckDrawable() const;
    // What the renderer needs to draw the object as it stands now.
    DrawRequest GetDrawRequest() const;
    // Whether the player cannot pass through the object.
    virtual bool IsSolid() const;
    // What the object is in the level; Other for anything not made from a map.
    virtual PieceKind Kind() const;

    // Replaces the box with one around `points` taken through the node's current world transform.
    void UpdateBoundingBox(const std::vector<glm::vec4>& points);
    // The collision box (empty until one is made), its nodes made now if they were waiting: from then on
    // they hang under the node like any box's.
    const std::shared_ptr<BoundingBox>& GetBoundingBox() const;
    // The world positions of the box's min and max corners, bit for bit what its corner nodes hold or would
    // hold if made; false if the object has no box.
    bool BoxCorners(glm::vec3& minCorner, glm::vec3& maxCorner) const;
    // Whether the two objects' boxes overlap on every axis, ends inclusive; false if either has no box.
    // The corners are not re-sorted, so a box turned past its corners is inverted on that axis and can
    // only overlap through one of its ends lying inside the other box's range.
    bool Intersects(const GameObject& other) const;

private:
    // UpdateBoundingBox over any run of points; with `waitForNodes` the box keeps only its two corners'
    // local positions until its nodes are asked for.
    void PlaceBoundingBox(std::span<const glm::vec4> points, bool waitForNodes);

    mutable std::shared_ptr<BoundingBox> boundingBox;
    // A box whose nodes are not made yet: its corners' local positions (the root is at identity).
    glm::vec3 waitingMin{0.0f};
    glm::vec3 waitingMax{0.0f};
    mutable bool boxWaiting = false;
};
