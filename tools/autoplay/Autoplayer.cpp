/*
 * Plays a loaded game by following an itinerary, one frame at a time. Each turn of the loop first
 * compares the key in hand with the one seen last, then settles which task is due, turns that into
 * a command and runs a frame with it. Two cursors carry the plan: `next` is the point being walked
 * to, and `stop` is the first action not yet settled. Taking keys and opening doors are noticed
 * from the game's state, not assumed from the commands sent, so `stop` may also move when
 * something happens early or unplanned.
 */
#include "Autoplayer.h"

#include "assets/GameRules.h"
#include "world/Player.h"
#include "scene/Camera.h"
#include "scene/Transformable.h"
#include "world/BoundingBox.h"
#include "world/Door.h"
#include "world/Key.h"
#include "world/Map.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace {

constexpr long stallFrames = 30 * GameSession::framesPerSecond;  // half a minute without gain: stuck
constexpr float walkingAngle = 0.1f;   // walk only when facing this close to the way
constexpr float grabReach = 0.3f;      // how far from a key's cell centre the player goes to take it

// "(column,row)" of the cell under a world point.
std::string CellOf(const glm::vec2& point)
{
    // floor comes before the cast because the cast alone cuts towards zero: -0.5 belongs to cell
    // -1, not 0.
    return "(" + std::to_string(static_cast<int>(std::floor(point.x))) + "," +
           std::to_string(static_cast<int>(std::floor(point.y))) + ")";
}

// The direction `way` turned by `angle` radians to the left.
glm::vec2 Turned(const glm::vec2& way, float angle)
{
    // The usual counter-clockwise rotation: (1, 0) turned by a quarter turn becomes (0, 1).
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {way.x * c - way.y * s, way.x * s + way.y * c};
}

// How far to turn off the straight way into a door after pushing for `frames`: none at first, then the
// held key swings across the door's face, left and right by 0.15 radian more each time, back from 0.6.
float SwingAngle(long frames)
{
    constexpr long pushBeforeSwing = 90;
    constexpr long framesPerSwing = 40;
    if (frames < pushBeforeSwing) {
        return 0.0f;
    }
    const long swing = (frames - pushBeforeSwing) / framesPerSwing;
    const float side = swing % 2 == 0 ? 1.0f : -1.0f;
    // Swings 0 and 1 give +0.15 and -0.15, swings 2 and 3 give +0.30 and -0.30, and so on to 0.60
    // at swings 6 and 7. Swing 8, from frame 410 on, starts again at +0.15.
    return side * 0.15f * static_cast<float>(1 + swing / 2 % 4);
}

} // namespace

// `doorsSeenOpening` runs parallel to the map's door list, so the session must have its map loaded
// before this is constructed.
Autoplayer::Autoplayer(GameSession& session, const MapLayout& layout, const Itinerary& itinerary, long frameLimit)
    : session(session), layout(layout), itinerary(itinerary), frameLimit(frameLimit),
      doorsSeenOpening(session.GetMap().doors.size(), false)
{
}

// Runs until the game is won, ends by itself, makes no gain for too long, reaches the frame limit
// or runs out of plan. `result` is filled along the way and gets its frame count last.
PlayResult Autoplayer::Play()
{
    pose = CurrentPose();
    for (;;) {
        // This has to come before CurrentTask, so that a key taken or used in the last frame has
        // already moved `stop` on.
        FollowGame();
        const Task task = CurrentTask();
        if (task != lastTask) {
            lastTask = task;
            // Open measures its pushing time from here, so the count restarts only when the kind
            // of task changes.
            taskStart = session.Frames();
        }
        // Decided before the stop check, because the stuck report needs the command to find what
        // stands in the way.
        const PlayerCommand command = Decide(task);
        if (session.Frames() - lastProgress > stallFrames || session.Frames() >= frameLimit || task == Task::Done) {
            result.where = CellOf(pose.eye);
            result.reason = session.Frames() >= frameLimit ? "out of time" : StuckReason(task, command);
            break;
        }
        const glm::vec2 before = pose.eye;
        const Outcome outcome = session.Frame(command);
        if (outcome == Outcome::Won) {
            Won();
            break;
        }
        if (outcome == Outcome::Failed) {
            result.where = CellOf(pose.eye);
            result.reason = "the game ended with: " + session.EndMessage();
            while (!result.reason.empty() && result.reason.back() == '\n') result.reason.pop_back();
            break;
        }
        pose = CurrentPose();
        if (Walking(command)) {
            // Only frames that try to walk are counted; turning on the spot leaves the count as it
            // was. Any move longer than 0.001 clears it.
            blockedFrames = glm::length(pose.eye - before) > 0.001f ? 0 : blockedFrames + 1;
        }
    }
    result.frames = session.Frames();
    return result;
}

void Autoplayer::Won()
{
    result.won = true;
    const PlanStop& goal = itinerary.Stops().back();
    // `stop` still points at the last stop when everything before it is settled, so this is the
    // planned finish.
    if (stop + 1 == itinerary.Stops().size()) {
        Record(goal, "reached the goal at " + layout.Where(goal.action.cell));
        return;
    }
    // A goal on the way, touched before the plan was done.
    int nearest = layout.Goals().front();
    for (int cell : layout.Goals()) {
        if (glm::length(Itinerary::CellCentre(layout, cell) - pose.eye) <
            glm::length(Itinerary::CellCentre(layout, nearest) - pose.eye)) {
            // The game does not say here which goal was touched, so the one whose centre is
            // nearest to the player is named.
            nearest = cell;
        }
    }
    // `next` is the point not yet reached, so next - 1 is the step the player was on.
    result.events.push_back({static_cast<int>(next - 1), session.Frames(),
                             "reached the goal at " + layout.Where(nearest) + " before the plan's end"});
}

// Works by comparing pointers between frames: a key that appears was taken, and one that
// disappears was used on a door. If one key replaces another, the use is handled before the take.
void Autoplayer::FollowGame()
{
    const Key* carried = session.GetPlayer().carriedKey;
    if (carried == lastCarried) {
        return;
    }
    if (lastCarried != nullptr) {
        Used();
    }
    lastCarried = carried;
    if (carried != nullptr) {
        Taken(*carried);
    }
}

void Autoplayer::Taken(const Key& key)
{
    const std::vector<PlanStop>& stops = itinerary.Stops();
    const int index = KeyIndex(key);
    // The plan's take of this key: the next stop, or a take in passing already walked by untaken.
    size_t take = stop;
    // The stop must be a take of this very key; the same key may also be due for a drop or an
    // opening.
    if (take >= stops.size() || stops[take].action.kind != PlanAction::Kind::Take || stops[take].item != index) {
        take = passedBy < stops.size() && stops[passedBy].item == index ? passedBy : stops.size();
    }
    const bool planned = take < stops.size();
    const std::string where = planned ? layout.Where(stops[take].action.cell) : CellOf(pose.eye);
    if (planned) {
        Record(stops[take], std::string("took ") + key.letter + " at " + where);
        // max keeps a late take from moving `stop` back over actions already settled.
        stop = std::max(stop, take + 1);
        if (!stops[take].passing) {
            return;
        }
    }
    // A key the plan only passes, or one it does not know of: lay it down again at once.
    session.Drop();
    // Without this, the next FollowGame would see the key gone and treat the drop as a door being
    // opened.
    lastCarried = nullptr;
    if (planned) {
        // A passing take is followed directly by its drop in the list of stops, hence take + 1
        // here and take + 2 below.
        Record(stops[take + 1], std::string("dropped ") + key.letter + " at " + where);
        stop = std::max(stop, take + 2);
        // An index past the end means that no passed take is outstanding.
        passedBy = stops.size();
    } else {
        result.events.push_back({static_cast<int>(next - 1), session.Frames(),
                                 std::string("took ") + key.letter + " at " + where + " unplanned and dropped it"});
    }
}

// Finds the door by looking for one that is opening and was not before. The flag for each door is
// set for good, so a door is reported once.
void Autoplayer::Used()
{
    const std::vector<Door*>& doors = session.GetMap().doors;
    const std::vector<PlanStop>& stops = itinerary.Stops();
    for (size_t i = 0; i < doors.size(); ++i) {
        if (doorsSeenOpening[i] || !doors[i]->opening) {
            continue;
        }
        doorsSeenOpening[i] = true;
        const std::string text = std::string("opened ") + doors[i]->letter + " at " +
                                 CellOf(glm::vec2(doors[i]->transform->WorldPosition()));
        // Only the planned door moves the plan on; any other is noted as an event and `stop`
        // stays.
        if (stop < stops.size() && stops[stop].action.kind == PlanAction::Kind::Open &&
            stops[stop].item == static_cast<int>(i)) {
            Record(stops[stop++], text);
        } else {
            result.events.push_back({static_cast<int>(next - 1), session.Frames(), text + ", not the planned door"});
        }
    }
}

// Settles what is due and returns the first thing that still needs doing. Stops at points already
// reached come before further walking, so the player does not leave a cell with a required take or
// opening undone.
Autoplayer::Task Autoplayer::CurrentTask()
{
    const std::vector<PlanStop>& stops = itinerary.Stops();
    // A stop is due once its step lies behind `next`: with `next` at 5, stops of steps 0 to 4 are
    // handled.
    while (stop < stops.size() && stops[stop].step < static_cast<int>(next)) {
        const PlanStop& here = stops[stop];
        switch (here.action.kind) {
        case PlanAction::Kind::Take:
            if (!here.passing && !here.incidental) return Task::Take;
            // Not taken on the way (the pickup delay, or the key's turn): nothing waits for it, and a key
            // passed lies where the plan expects it.
            passedBy = stop;
            // A key merely passed has a take and a drop in the plan, and both are skipped
            // together; an incidental take is skipped alone.
            stop += here.passing ? 2 : 1;
            break;
        case PlanAction::Kind::Drop:
            ++stop;
            break;
        case PlanAction::Kind::Open: return Task::Open;
        case PlanAction::Kind::ReachGoal: return Task::Goal;
        }
        Progress();
    }
    if (next >= itinerary.Points().size()) {
        return Task::Done;
    }
    if (!IsAt(pose, itinerary.Points()[next])) {
        return Task::Walk;
    }
    ++next;
    Progress();
    // Reaching a point may make stops there due, so the choice starts over with `next` moved on.
    return CurrentTask();
}

PlayerCommand Autoplayer::Decide(Task task)
{
    PlayerCommand command;
    switch (task) {
    case Task::Walk: command = Walk(); break;
    case Task::Take: command = Take(); break;
    case Task::Open: command = Open(); break;
    case Task::Goal:
    case Task::Done: break;
    }
    // A move that ends in a wall or door is taken back whole: try its two parts on their own.
    if (command.walk != 0.0f && command.step != 0.0f) {
        // The blocked count cycles through three tries: both parts together, then only the forward
        // part, then only the sideways part. This lets the player slide along a wall that refuses
        // the diagonal.
        if (blockedFrames % 3 == 1) {
            command.step = 0.0f;
        } else if (blockedFrames % 3 == 2) {
            command.walk = 0.0f;
        }
    }
    return command;
}

// `next` must be at least 1, and the two points must differ, since a zero vector cannot be
// normalized.
PlayerCommand Autoplayer::Walk()
{
    const std::vector<glm::vec2>& points = itinerary.Points();
    const glm::vec2 from = points[next - 1];
    const glm::vec2 to = points[next];
    PlayerCommand command;
    const glm::vec2 way = glm::normalize(to - from);
    TurnTowards(pose, way, command);
    if (std::fabs(AngleTo(pose.heading, way)) < walkingAngle) {
        WalkAlong(pose, from, to, command);
    }
    return command;
}

PlayerCommand Autoplayer::Take()
{
    PlayerCommand command;
    // The plan's `item` indexes the map's key list, in the same order KeyIndex uses.
    const Key& key = *session.GetMap().keys[static_cast<size_t>(itinerary.Stops()[stop].item)];
    if (!GameRules::CanTakeKey(session.GetPlayer().carriedKey != nullptr, session.Ticks(), key.dropTime)) {
        return command;  // nothing to gain by moving: wait out the delay where the key lies
    }
    StepBy(pose, GrabPoint(key) - pose.eye, command);
    return command;
}

PlayerCommand Autoplayer::Open()
{
    PlayerCommand command;
    const PlanStop& here = itinerary.Stops()[stop];
    // Without a key, pushing at the door is pointless, so the player stands still until the stall
    // limit ends the run.
    if (session.GetPlayer().carriedKey == nullptr) {
        return command;
    }
    const glm::vec2 stand = itinerary.Points()[static_cast<size_t>(here.step)];
    const glm::vec2 door = Itinerary::CellCentre(layout, here.action.cell);
    // The way is the straight line to the door at first and swings aside only after a while of
    // pushing without success.
    const glm::vec2 way = Turned(glm::normalize(door - stand), SwingAngle(session.Frames() - taskStart));
    TurnTowards(pose, way, command);
    if (std::fabs(AngleTo(pose.heading, way)) < walkingAngle) {
        WalkAlong(pose, stand, door, command);
    }
    return command;
}

// The nearest point to the player from which the key can be touched, worked out for each axis on
// its own. An axis on which the player is already within the key's box asks for no move.
glm::vec2 Autoplayer::GrabPoint(const Key& key) const
{
    glm::vec3 low, high;
    key.BoxCorners(low, high);
    const glm::vec3 lying = key.transform->WorldPosition();
    const glm::vec2 centre(std::floor(lying.x) + 0.5f, std::floor(lying.y) + 0.5f);  // of the key's cell
    glm::vec2 point;
    for (int axis = 0; axis < 2; ++axis) {
        const float at = pose.eye[axis];
        if (low[axis] <= high[axis]) {
            point[axis] = std::clamp(at, low[axis], high[axis]);
        } else {
            // A turned box overlaps only where one of its ends lies inside the player's box.
            point[axis] = std::fabs(low[axis] - at) < std::fabs(high[axis] - at) ? low[axis] : high[axis];
        }
        // Stays within 0.3 of the cell's centre: for a centre of 2.5, between 2.2 and 2.8.
        point[axis] = std::clamp(point[axis], centre[axis] - grabReach, centre[axis] + grabReach);
    }
    return point;
}

// Shifts the player's box a tenth of a unit the way the command pushes and names the first solid
// object in the map's list that it then overlaps.
std::string Autoplayer::Blocker(const PlayerCommand& command) const
{
    // Right of the heading: facing (1, 0) gives (0, -1).
    const glm::vec2 right(pose.heading.y, -pose.heading.x);
    glm::vec2 push = pose.heading * command.walk + right * command.step;
    // An empty command stays a zero push, as it has no direction to normalize.
    if (glm::length(push) > 0.0f) push = glm::normalize(push) * 0.1f;
    glm::vec3 low, high;
    session.GetMap().player->BoxCorners(low, high);
    const glm::vec3 shift(push, 0.0f);
    low += shift;
    high += shift;
    for (const GameObject* object : session.GetMap().objects) {
        glm::vec3 otherLow, otherHigh;
        if (!object->IsSolid() || !object->BoxCorners(otherLow, otherHigh)) continue;
        if (!GameRules::CornersOverlap(low, high, otherLow, otherHigh)) continue;
        const std::string where = CellOf(glm::vec2(object->transform->WorldPosition()));
        if (const auto* door = dynamic_cast<const Door*>(object)) {
            return std::string("door ") + door->letter + " at " + where + (door->opening ? " (opening)" : " (closed)");
        }
        return "the wall at " + where;
    }
    return "something unseen";
}

// `stops[stop]` is valid for the take, open and goal tasks, because CurrentTask returns those only
// while a stop is left.
std::string Autoplayer::StuckReason(Task task, const PlayerCommand& command) const
{
    const std::vector<PlanStop>& stops = itinerary.Stops();
    const Key* carried = session.GetMap().player->carriedKey;
    const std::string holding = carried ? std::string(" with key ") + carried->letter : std::string(" with no key in hand");
    switch (task) {
    case Task::Take:
        return std::string("key ") + stops[stop].action.letter + " at " + layout.Where(stops[stop].action.cell) +
               " not picked up" + (carried ? std::string(" (carrying ") + carried->letter + ")" : "");
    case Task::Open:
        return std::string("door ") + stops[stop].action.letter + " at " + layout.Where(stops[stop].action.cell) +
               " not opened" + holding;
    case Task::Goal:
        return "at the goal " + layout.Where(stops[stop].action.cell) + " but the game did not end";
    case Task::Done:
        return "the plan ran out before the goal";
    case Task::Walk: break;
    }
    // Cells and points share their index, so `next` names the cell being walked to.
    const std::string towards = " on the way to " + layout.Where(itinerary.Cells()[next]);
    return blockedFrames > 0 ? "blocked by " + Blocker(command) + towards + holding : "no headway" + towards;
}

void Autoplayer::Record(const PlanStop& at, const std::string& text)
{
    result.events.push_back({at.step, session.Frames(), text});
    Progress();
}

// Height is dropped before normalizing, so the heading is the level part of the view and needs the
// camera not to look straight up or down.
Pose Autoplayer::CurrentPose()
{
    Camera& camera = session.GetCamera();
    const glm::vec3 eye = camera.eye->WorldPosition();
    glm::vec2 heading(camera.target->WorldPosition() - eye);
    return {glm::vec2(eye), glm::normalize(heading)};
}

// A key that is not in the list gives the list's size, one past the last index.
int Autoplayer::KeyIndex(const Key& key) const
{
    const std::vector<Key*>& keys = session.GetMap().keys;
    return static_cast<int>(std::find(keys.begin(), keys.end(), &key) - keys.begin());
}
