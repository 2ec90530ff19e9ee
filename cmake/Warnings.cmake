option(PUZZLE_WERROR "Treat compiler warnings as errors" ON)

# Warnings for our own targets; dependencies come in as system headers and stay quiet.
function(puzzle_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                             -Woverloaded-virtual -Wnull-dereference -Wformat=2)
    if(PUZZLE_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
