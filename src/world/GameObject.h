#pragma once

#include "scene/Updatable.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <vector>

class Transformable;
class Model;
class Map;
class GameObject;
struct BoundingBox;
struct DrawRequest;

// Takes the draws of the objects during a frame pass in place of drawing them at once.
class DrawSink {
public:
    virtual ~DrawSink() = default;
    // Whether `object` should hand in its draw this frame; asked before the draw is put together.
    virtual bool Admits(const GameObject& object) = 0;
    // `object`, just admitted, asks for `request` to be drawn.
    virtual void Submit(const GameObject& object, const DrawRequest& request) = 0;
};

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
    GameObject(Model* model, Map* map);
    // Releases the box, then the node.
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Draws the object with one draw call over its model's range (or hands the draw to `drawSink`);
    // without a model the process ends.
    void Update() override;
    // Whether the player cannot pass through the object.
    virtual bool IsSolid() const;

    // Replaces the box with one around `points` taken through the node's current world transform.
    void UpdateBoundingBox(const std::vector<glm::vec4>& points);
    // Whether the two objects' boxes overlap on every axis, ends inclusive; false if either has no box.
    bool Intersects(const GameObject& other) const;

    // Where draws go while set (the frame pass sets it to skip what cannot be seen); null draws at once.
    static DrawSink* drawSink;
};
