find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)

set(common_headers <algorithm> <any> <array> <cmath> <coroutine> <cstdint> <functional> <map> <memory> <optional> <span>
    <stdexcept> <string> <string_view> <typeindex> <unordered_map> <variant> <vector> <fmt/core.h> <glm/glm.hpp>
    <glm/gtc/quaternion.hpp>)

function(zemikon_precompile name)
    add_library(${name} OBJECT cmake/Precompiled.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
    # ccache hashes this in place of the compiled header, which is huge and differs from build to build.
    file(WRITE ${CMAKE_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum "${ARGN}")
endfunction()

zemikon_precompile(precompiled ${common_headers})
zemikon_precompile(precompiled_tests ${common_headers} <gtest/gtest.h> <gmock/gmock.h>)
target_link_libraries(precompiled_tests PRIVATE GTest::gmock)

# Gives TARGET the .cpp files under the current folder (less those matching EXCLUDE) and its dependencies.
function(zemikon_configure target precompiled)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "EXCLUDE" "USES;PACKAGES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    if(NOT sources)
        set(sources ${CMAKE_SOURCE_DIR}/cmake/Precompiled.cpp)
    endif()
    target_sources(${target} PRIVATE ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${arg_USES})
    target_precompile_headers(${target} REUSE_FROM ${precompiled})
    if(arg_PACKAGES)
        # Only paths and libraries are taken: a package's own flags would make the precompiled header unusable.
        pkg_check_modules(${target}_packages REQUIRED QUIET ${arg_PACKAGES})
        target_include_directories(${target} SYSTEM PRIVATE ${${target}_packages_INCLUDE_DIRS})
        target_link_libraries(${target} PRIVATE ${${target}_packages_LINK_LIBRARIES})
    endif()
endfunction()

# zemikon_library(NAME [USES our libraries...] [PACKAGES pkg-config names...] [EXCLUDE regex])
function(zemikon_library name)
    add_library(${name} STATIC)
    zemikon_configure(${name} precompiled ${ARGN})
endfunction()

# The same arguments, for a program in build/bin.
function(zemikon_program name)
    add_executable(${name})
    zemikon_configure(${name} precompiled ${ARGN})
    add_dependencies(${name} content)
endfunction()

# The same arguments, for a test program. CTest runs it whole, in one process, as a developer's run of it would: so
# each test must leave the process as it found it.
function(zemikon_tests name)
    add_executable(${name})
    zemikon_configure(${name} precompiled_tests ${ARGN})
    target_link_libraries(${name} PRIVATE test_support GTest::gmock GTest::gtest_main)
    add_dependencies(${name} content)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT 1200)
endfunction()
