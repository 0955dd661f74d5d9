#include "session/Controls.h"

#include "core/Platform.h"

namespace {

// +1 when `positive` is held, else -1 when `negative` is, else 0: the first key wins over its opposite.
float Axis(Platform& platform, GameKey positive, GameKey negative)
{
    if (platform.IsKeyHeld(positive)) {
        return 1.0f;
    }
    return platform.IsKeyHeld(negative) ? -1.0f : 0.0f;
}

} // namespace

PlayerCommand Controls::NextCommand()
{
    PlayerCommand command = CommandFromKeys(platform);
    for (CommandSource* source : others) {
        command = Strongest(command, source->NextCommand());
    }
    return command;
}

PlayerCommand CommandFromKeys(Platform& platform)
{
    PlayerCommand command;
    command.turn = -Axis(platform, GameKey::Right, GameKey::Left);
    command.walk = Axis(platform, GameKey::W, GameKey::S);
    command.step = Axis(platform, GameKey::D, GameKey::A);
    return command;
}
