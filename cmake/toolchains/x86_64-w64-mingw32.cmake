# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 toolchain, in its posix thread model (the
# game starts std::threads). Libraries built for Windows are found only under CMAKE_FIND_ROOT_PATH (the
# MinGW sysroot, plus the folders given on the command line); programs run while building, such as glad,
# are the build machine's own.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MAZE_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MAZE_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MAZE_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${MAZE_MINGW}-windres)

list(APPEND CMAKE_FIND_ROOT_PATH /usr/${MAZE_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
