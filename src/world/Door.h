#pragma once

#include "world/GameObject.h"

// A lettered door: solid always; once opening it shrinks and turns away, then keeps moving off.
class Door : public GameObject {
public:
    using GameObject::GameObject;

    char letter = 'A';          // 'A' to 'E'; opened by the key of the same letter in lower case
    bool opening = false;       // set when a matching key unlocks the door
    float openProgress = 1.0f;  // the door's remaining size factor while it opens

    // Shrinks and turns an opening door, moves a gone door away.
    void Update() override;
    // A door stops the player in every state; only its shrinking box lets the player through.
    bool IsSolid() const override;
    PieceKind Kind() const override { return PieceKind::Door; }
};
