/*
 * Sits between the game and its input sources: each held command or clock reading comes from the
 * live source or from the played turn, and is then copied to the recording if one is set.
 * BeginTurn moves recording and playback on together, so it comes before the turn's actions and
 * updates.
 */
#include "session/InputStream.h"

namespace {

const TurnInput noTurn;

} // namespace

void InputStream::Record(InputRecording* into)
{
    recording = into;
}

void InputStream::Play(const InputRecording* recorded)
{
    playing = recorded;
    playedTurn = 0;
    commandsRead = 0;
    clockRead = 0;
    followed = true;
}

void InputStream::BeginTurn()
{
    if (recording != nullptr) {
        recording->emplace_back();
    }
    if (playing != nullptr) {
        // Judges the outgoing turn before the counters are reset, so a reading left unused there
        // is still noticed.
        followed = followed && (playedTurn == 0 || PlayedTurnUsedUp());
        ++playedTurn;
        commandsRead = 0;
        clockRead = 0;
    }
}

void InputStream::Note(const Action& action)
{
    if (recording != nullptr) {
        Recording().actions.push_back(action);
    }
}

const TurnInput& InputStream::Played() const
{
    // The index counts from 1: with 3 recorded turns, 4 is past the end and gives the empty turn.
    if (playing == nullptr || playedTurn == 0 || playedTurn > playing->size()) {
        return noTurn;
    }
    return (*playing)[playedTurn - 1];
}

bool InputStream::PlaybackFollowed() const
{
    return followed && PlayedTurnUsedUp();
}

bool InputStream::PlayedTurnUsedUp() const
{
    const TurnInput& turn = Played();
    return commandsRead == turn.commands.size() && clockRead == turn.clock.size();
}

PlayerCommand InputStream::NextCommand()
{
    PlayerCommand command;
    if (playing != nullptr) {
        const TurnInput& turn = Played();
        // Checked before indexing: with 2 recorded commands, a third request clears the flag and
        // gets a default command, as do later ones until Play sets it again.
        followed = followed && commandsRead < turn.commands.size();
        command = followed ? turn.commands[commandsRead] : PlayerCommand{};
        ++commandsRead;
    } else {
        command = held->NextCommand();
    }
    if (recording != nullptr) {
        Recording().commands.push_back(command);
    }
    return command;
}

uint32_t InputStream::GetTicks()
{
    uint32_t ticks = 0;
    if (playing != nullptr) {
        const TurnInput& turn = Played();
        followed = followed && clockRead < turn.clock.size();
        ticks = followed ? turn.clock[clockRead] : 0;
        ++clockRead;
    } else {
        ticks = clock->GetTicks();
    }
    if (recording != nullptr) {
        Recording().clock.push_back(ticks);
    }
    return ticks;
}

void InputStream::UpdateBegins()
{
    if (playing == nullptr) {
        clock->UpdateBegins();
    }
    if (recording != nullptr) {
        ++Recording().updates;
    }
}

TurnInput& InputStream::Recording()
{
    // Recording may start before BeginTurn has added an entry, and back() needs one.
    if (recording->empty()) {
        recording->emplace_back();
    }
    return recording->back();
}
