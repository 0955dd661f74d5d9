/*
 * Compares the whole value, so unset, empty, "01" and "true" all give false.
 */
#include "core/EnvironmentFlag.h"

#include <cstdlib>
#include <cstring>

bool EnvironmentFlag(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && std::strcmp(value, "1") == 0;
}
