set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wno-missing-field-initializers -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12's optimiser sees impossible copies inside std::string, and notes an ARM calling convention of 2017.
    add_compile_options(-Wno-restrict -Wno-psabi "$<$<CONFIG:Release>:-Wno-array-bounds;-Wno-stringop-overflow>")
else()
    # Without a time stamp in the precompiled header, ccache recognises it.
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    # The stable sorts of GCC 12's library call a function that the same library has deprecated.
    add_compile_options(-Wno-deprecated-declarations)
endif()

# A fused multiply-add rounds differently, and a match must not depend on the processor that plays it.
add_compile_options(-ffp-contract=off)
add_compile_definitions(_FILE_OFFSET_BITS=64)

set(PEMARIN_SANITIZERS "" CACHE STRING "What -fsanitize= is given, if anything")
if(PEMARIN_SANITIZERS)
    add_compile_options(-fsanitize=${PEMARIN_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${PEMARIN_SANITIZERS})
endif()

option(PEMARIN_FUZZ "Record coverage for libFuzzer, and build the targets of fuzz/" OFF)
if(PEMARIN_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(LLD ld.lld)
if(LLD AND NOT CMAKE_CROSSCOMPILING)
    add_link_options(-fuse-ld=lld)
endif()
add_link_options(-Wl,--as-needed)

# Thin archives: relinking after one change does not copy every object file.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")

# The library headers that nearly every file needs are compiled once.
set(common_headers
    <algorithm> <array> <charconv> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <set> <span> <string> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json_fwd.hpp>)

function(use_common_headers target)
    if(target STREQUAL "pemarin_engine")
        target_precompile_headers(${target} PRIVATE ${common_headers})
    else()
        target_precompile_headers(${target} REUSE_FROM pemarin_engine)
    endif()
endfunction()
