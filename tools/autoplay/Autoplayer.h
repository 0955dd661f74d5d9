#pragma once

#include "GameSession.h"
#include "Itinerary.h"
#include "Steering.h"

#include <string>
#include <vector>

class Key;

// Something the plan needed that happened in the game: a key taken or dropped, a door opened, the goal.
struct PlayEvent {
    int step = 0;     // the plan's step where it belongs
    long frame = 0;   // the frame in which it happened
    std::string text;  // "took a at (4,1)"
};

// How a game played along a plan ended.
struct PlayResult {
    bool won = false;
    long frames = 0;                // frames played
    std::vector<PlayEvent> events;  // in the order they happened
    std::string where;              // "(column,row)" of the player when stuck
    std::string reason;             // what stopped the player
};

// Plays one game along a plan, frame by frame, with the keys a person would hold: turns towards the
// next cell of the route and walks there, takes keys by walking into them (waiting out the pickup
// delay), drops keys the plan only passes, pushes a carried key into its door, and walks into the goal.
// Gives up when nothing is gained for half a minute of play or the frame limit is reached.
class Autoplayer {
public:
    Autoplayer(GameSession& session, const MapLayout& layout, const Itinerary& itinerary, long frameLimit);
    PlayResult Play();

private:
    enum class Task { Walk, Take, Open, Goal, Done };

    // Follows the game's keys and doors into the plan: pickups, drops and doors opened.
    void FollowGame();
    void Taken(const Key& key);
    void Used();
    // Records the win: at the plan's goal, or at a goal passed on the way.
    void Won();
    // Settles the stops of the cell just reached that need nothing more, and answers the task at hand.
    Task CurrentTask();
    // What to hold for the next frame, as the command the keys give.
    PlayerCommand Decide(Task task);
    PlayerCommand Walk();
    PlayerCommand Take();
    PlayerCommand Open();
    // Where to stand so the player's box overlaps the key's box, whose corners may be swapped by its spin.
    glm::vec2 GrabPoint(const Key& key) const;
    // What the player is pushing against when it cannot move.
    std::string Blocker(const PlayerCommand& command) const;
    // Why the player is stuck in `task`.
    std::string StuckReason(Task task, const PlayerCommand& command) const;

    void Record(const PlanStop& stop, const std::string& text);
    void Progress() { lastProgress = session.Frames(); }
    Pose CurrentPose();
    int KeyIndex(const Key& key) const;

    GameSession& session;
    const MapLayout& layout;
    const Itinerary& itinerary;
    long frameLimit;
    Pose pose{};
    size_t next = 1;  // the route point walked to
    size_t stop = 0;  // the first stop not yet done
    size_t passedBy = static_cast<size_t>(-1);  // a take in passing walked by before the key was taken
    const Key* lastCarried = nullptr;
    std::vector<bool> doorsSeenOpening;
    long lastProgress = 0;
    long blockedFrames = 0;
    long taskStart = 0;
    Task lastTask = Task::Walk;
    PlayResult result;
};
