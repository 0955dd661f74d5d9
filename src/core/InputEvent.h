#pragma once

// One input event in the game's own terms, translated from the windowing library by the application, so
// the game, its tests and the tools feed it the same way.
struct InputEvent {
    enum class Type { KeyDown, KeyUp, MouseMotion, Quit, FocusGained, FocusLost, Other };
    // The keys with a one-shot action; every other key is Other.
    enum class Key { Other, Space, LeftCtrl, G, Escape, F11, M };

    Type type = Type::Other;
    Key key = Key::Other;  // for KeyDown and KeyUp
    int xrel = 0;          // for MouseMotion: the motion in pixels, to the right and downwards positive
    int yrel = 0;

    static InputEvent KeyDown(Key key) { return {Type::KeyDown, key}; }
    static InputEvent KeyUp(Key key) { return {Type::KeyUp, key}; }
    static InputEvent MouseMotion(int xrel, int yrel = 0) { return {Type::MouseMotion, Key::Other, xrel, yrel}; }
};
