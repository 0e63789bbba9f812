# One compiler serves the game, clang-tidy and the fuzzers. Set CXX to use another.
if(NOT DEFINED ENV{CXX})
    find_program(CMAKE_CXX_COMPILER NAMES clang++-19 clang++ REQUIRED)
endif()
