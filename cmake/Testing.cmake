include(GoogleTest)

# Test code builds for a short build rather than for speed: -O1 and line tables only in the optimised
# build types (Debug stays as it is). The product, the benchmarks and the libraries they link keep the
# build type's flags; the compile options come last, so these win over CMAKE_CXX_FLAGS_<CONFIG>.
function(puzzle_test_code target)
    target_compile_options(${target} PRIVATE "$<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:-O1>"
                                             "$<$<CONFIG:RelWithDebInfo>:-g1>")
endfunction()

# Precompiled headers of the test programs: GoogleTest, the JSON library and the standard headers for
# every test, and the game's fixture beside them for the tests that link game_fixture or
# game_fixture_jvm. Each program compiles its own: the programs differ in compile definitions (paths of
# their assets, the JVM's class path), and a header compiled under other definitions cannot be reused.
# Only headers that seldom change belong here: a change to one recompiles every test program of its kind.
option(PUZZLE_TEST_PCH "Compile the test programs with precompiled headers" ON)
set(PUZZLE_TEST_PCH_HEADERS <gtest/gtest.h> <rapidjson/document.h> <algorithm> <cstdint> <functional> <map>
                            <memory> <set> <string> <utility> <vector>)

# puzzle_test(<name> SOURCES <files...> [LIBS <targets...>] [ENV <VAR=value...>] [PROPERTIES <prop value...>])
# One test program; CTest runs each test case in a process of its own, and the whole program once more
# in one process (the test <name>.whole, labelled whole), where every case must meet the process as a
# fresh one would and leave nothing behind. Every case runs under a fixed time zone and locale.
function(puzzle_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS;ENV;PROPERTIES" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
    puzzle_warnings(${name})
    puzzle_test_code(${name})
    if(PUZZLE_TEST_PCH)
        target_link_libraries(${name} PRIVATE rapidjson)
        set(_pch ${PUZZLE_TEST_PCH_HEADERS})
        if(game_fixture IN_LIST T_LIBS OR game_fixture_jvm IN_LIST T_LIBS)
            list(APPEND _pch [["tests/support/GameFixture.h"]])
        endif()
        target_precompile_headers(${name} PRIVATE ${_pch})
    endif()
    set(_env "TZ=UTC" "LC_ALL=C" ${T_ENV})
    if(PUZZLE_SANITIZER_ENV)
        list(APPEND _env "${PUZZLE_SANITIZER_ENV}")
    endif()
    # The environment goes through env(1) as the test launcher: an ENVIRONMENT list handed to
    # gtest_discover_tests loses every entry after the first.
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "/usr/bin/env;${_env}")
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES TIMEOUT 120 ${T_PROPERTIES})
    add_test(NAME ${name}.whole COMMAND /usr/bin/env ${_env} $<TARGET_FILE:${name}>)
    if(T_PROPERTIES)
        set_tests_properties(${name}.whole PROPERTIES ${T_PROPERTIES})
    endif()
    # A long run of its own: it starts first, so that it runs beside the short per-case ones.
    set_tests_properties(${name}.whole PROPERTIES TIMEOUT 900 COST 10000)
    set_property(TEST ${name}.whole APPEND PROPERTY LABELS whole)
endfunction()

# puzzle_bench(<name> SOURCES <files...> [LIBS <targets...>]): a Google Benchmark program in <build>/bench.
function(puzzle_bench name)
    cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${B_SOURCES})
    target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bench")
    puzzle_warnings(${name})
endfunction()

# Adds every direct subfolder of the current folder that has a CMakeLists.txt, in name order,
# so that a new test or benchmark folder needs no edit here.
function(puzzle_add_subfolders)
    cmake_parse_arguments(S "" "" "FIRST" ${ARGN})
    foreach(_first IN LISTS S_FIRST)
        add_subdirectory(${_first})
    endforeach()
    file(GLOB _children LIST_DIRECTORIES true CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*")
    list(SORT _children)
    foreach(_child IN LISTS _children)
        get_filename_component(_leaf "${_child}" NAME)
        if(IS_DIRECTORY "${_child}" AND EXISTS "${_child}/CMakeLists.txt" AND NOT _leaf IN_LIST S_FIRST)
            add_subdirectory(${_leaf})
        endif()
    endforeach()
endfunction()
