# Every program and library links with lld (tools/setup.sh installs it), with GCC and with clang alike:
# the test programs link several times faster than with the default linker. -DPUZZLE_LLD=OFF links with
# the compiler's default linker instead.
option(PUZZLE_LLD "Link with lld" ON)
# The linker choice, for the checks of other linker options.
set(PUZZLE_LINKER_OPTIONS "")
if(PUZZLE_LLD)
    include(CheckLinkerFlag)
    check_linker_flag(CXX "-fuse-ld=lld" PUZZLE_HAVE_LLD)
    if(NOT PUZZLE_HAVE_LLD)
        message(FATAL_ERROR "lld is missing: tools/setup.sh installs it (or configure with -DPUZZLE_LLD=OFF)")
    endif()
    set(PUZZLE_LINKER_OPTIONS -fuse-ld=lld)
    add_link_options(${PUZZLE_LINKER_OPTIONS})
endif()
