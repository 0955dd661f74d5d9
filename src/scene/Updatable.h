#pragma once

// Anything that does its per-frame work when the frame pass calls it.
class Updatable {
public:
    virtual ~Updatable() = default;
    // One frame's work.
    virtual void Update() = 0;
};
