# One compiler serves the game, clang-tidy, the fuzzers and the C that tests load into a program.
# Set CXX and CC to use others.
if(NOT DEFINED ENV{CXX})
    find_program(CMAKE_CXX_COMPILER NAMES clang++-19 clang++ REQUIRED)
endif()
if(NOT DEFINED ENV{CC})
    find_program(CMAKE_C_COMPILER NAMES clang-19 clang REQUIRED)
endif()
