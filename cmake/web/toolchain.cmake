# The web build: Debian's emscripten, its programs run under node. Node 20's
# fetch would take the place of emscripten's file reads, so it is turned off.
find_program(MS_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${MS_NODE};--no-experimental-fetch" CACHE STRING
  "Runs the web build's programs")
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
