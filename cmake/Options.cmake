set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Each target picks its own optimisation below, so that the baker is fast in every preset.
set(CMAKE_CXX_FLAGS_RELEASE "")
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -pthread)

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_link_options(-fuse-ld=lld)
    # Lets ccache reuse what was compiled against a precompiled header.
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

add_library(game_options INTERFACE)
target_include_directories(game_options INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
if(CMAKE_BUILD_TYPE STREQUAL "Sanitize")
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    target_compile_options(game_options INTERFACE
        -Og -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS ${sanitizers})
    target_link_options(game_options INTERFACE ${sanitizers})
else()
    target_compile_options(game_options INTERFACE -O2 -DNDEBUG)
endif()

add_library(tool_options INTERFACE)
target_compile_options(tool_options INTERFACE -O2 -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)

# Collects the sources below a folder, leaving out the entry points of programs.
function(sources_of variable folder)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER found EXCLUDE REGEX "/main\\.cpp$")
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

# Compiles a header of other people's headers once, for every target that names `name`.
function(add_shared_header name header)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/${header})
endfunction()

# A static library made of a folder, standing on the given libraries.
function(add_layer name folder)
    sources_of(sources ${folder})
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PUBLIC game_options ${ARGN})
    target_precompile_headers(${name} REUSE_FROM common_header)
endfunction()
