/*
 * Answers from the stored flag that Kind() also reads, so both agree.
 */
#include "world/Wall.h"

bool Wall::IsSolid() const
{
    return solid;
}
