# The layers (engine, nimbo, android_shim, game) are compiled once, each as an object library
# <layer>_objects. The product library links all their objects into itself. Everything else (tests,
# benchmarks, tools) links a layer as the shared library <layer>, which links the layers below it: a
# change inside one layer then relinks that layer's library and the product, never the programs built
# on them (CMAKE_LINK_DEPENDS_NO_SHARED), and a process still holds one copy of every singleton. No
# program links both the product and a layer's library: that would be two copies.
#
# The ThreadSanitizer build makes the layers' libraries static instead: its programs link the runtime
# statically and so cannot load a shared library, which that build links to the shared runtime
# (cmake/Sanitizers.cmake). A program there holds its own copy of each layer, as a program of the other
# builds holds the one its shared libraries give it.
#
# The objects keep the default visibility, since the layer libraries export what their programs call:
# the product limits its own exports at its own link (a version script), not through the objects.
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

# A layer library binds its own functions' calls inside itself, as a static link would; the weak ones
# (inline functions, templates) stay shared with the program, so each process still has one copy of
# their statics. Without the option (another linker) the calls go through the library's PLT: correct,
# a little slower.
include(CheckLinkerFlag)
check_linker_flag(CXX "${PUZZLE_LINKER_OPTIONS};LINKER:--Bsymbolic-non-weak-functions" PUZZLE_HAVE_BSYMBOLIC_NON_WEAK)

# puzzle_layer(<layer> [DEPENDS <layers...>]): the library <layer> of <layer>_objects, linking the
# libraries of the layers it builds on. Usage requirements come from the objects.
function(puzzle_layer layer)
    cmake_parse_arguments(L "" "" "DEPENDS" ${ARGN})
    if(PUZZLE_TSAN)
        add_library(${layer} STATIC)
        target_link_libraries(${layer} PUBLIC ${layer}_objects ${L_DEPENDS})
        return()
    endif()
    add_library(${layer} SHARED)
    target_link_libraries(${layer} PUBLIC ${layer}_objects ${L_DEPENDS})
    target_link_options(${layer} PRIVATE -Wl,--no-undefined)
    if(PUZZLE_HAVE_BSYMBOLIC_NON_WEAK)
        target_link_options(${layer} PRIVATE "LINKER:--Bsymbolic-non-weak-functions")
    endif()
endfunction()
