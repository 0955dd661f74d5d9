#pragma once

// Whether the environment variable `name` is set to exactly "1", the game's switches for tests and benchmarks.
bool EnvironmentFlag(const char* name);
