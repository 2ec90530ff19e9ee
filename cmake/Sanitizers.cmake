option(PUZZLE_ASAN "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(PUZZLE_TSAN "Build with ThreadSanitizer" OFF)
if(PUZZLE_ASAN AND PUZZLE_TSAN)
    message(FATAL_ERROR "PUZZLE_ASAN and PUZZLE_TSAN cannot be combined")
endif()
# A library loaded into a JVM has no sanitizer runtime of its own: GCC links the shared runtime into
# every program and library by default, clang only when told (-shared-libsan), and clang's runtime lives
# in its own folder, which the programs then need on their run path. clang's shared ThreadSanitizer
# runtime starts after the constructors of some system libraries, and p11-kit's allocates, so a program
# linked to it crashes before main: its programs link the runtime statically, its shared libraries (only
# ever loaded by a JVM, which the ThreadSanitizer stage does not run) the shared one.
set(PUZZLE_SANITIZER_RUNTIME "")
function(puzzle_shared_sanitizer_runtime file)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND PUZZLE_TSAN)
        string(APPEND CMAKE_SHARED_LINKER_FLAGS " -shared-libsan")
        set(CMAKE_SHARED_LINKER_FLAGS "${CMAKE_SHARED_LINKER_FLAGS}" PARENT_SCOPE)
    elseif(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        add_link_options(-shared-libsan)
    endif()
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${file}
                    OUTPUT_VARIABLE _runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${_runtime}" OR NOT EXISTS "${_runtime}")
        message(FATAL_ERROR "the sanitizer runtime ${file} of ${CMAKE_CXX_COMPILER} is missing "
                            "(tools/setup.sh installs it)")
    endif()
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        get_filename_component(_dir "${_runtime}" DIRECTORY)
        add_link_options("-Wl,-rpath,${_dir}")
    endif()
    # What a java process preloads (tests/host/CMakeLists.txt).
    set(PUZZLE_SANITIZER_RUNTIME "${_runtime}" PARENT_SCOPE)
endfunction()

if(PUZZLE_ASAN)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # The sanitizers' instrumentation makes GCC report uninitialised reads that cannot happen
        # (inside <regex>, for one); the plain build keeps the warning.
        add_compile_options(-Wno-maybe-uninitialized)
        puzzle_shared_sanitizer_runtime(libasan.so)
    else()
        puzzle_shared_sanitizer_runtime(libclang_rt.asan-x86_64.so)
        add_compile_options("-fsanitize-ignorelist=${PROJECT_SOURCE_DIR}/cmake/SanitizerIgnorelist.txt")
    endif()
    add_link_options(-fsanitize=address,undefined)
    add_compile_definitions(PUZZLE_UBSAN=1)
    # Leaks are reported at every test's exit. The in-process JVM raises SIGSEGV on purpose, and owns
    # allocations LeakSanitizer cannot follow: the tests that start one leave those out
    # (cmake/JvmLeakSuppressions.txt); every other test reports every leak.
    set(PUZZLE_SANITIZER_ENV "ASAN_OPTIONS=handle_segv=0:detect_leaks=1")
    set(PUZZLE_JVM_SANITIZER_ENV
        "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/JvmLeakSuppressions.txt:print_suppressions=0")
    # The tests that draw text: fontconfig keeps its caches to the process's end.
    set(PUZZLE_TEXT_SANITIZER_ENV
        "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/FontLeakSuppressions.txt:print_suppressions=0")
elseif(PUZZLE_TSAN)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        puzzle_shared_sanitizer_runtime(libtsan.so)
    else()
        puzzle_shared_sanitizer_runtime(libclang_rt.tsan-x86_64.so)
    endif()
    add_link_options(-fsanitize=thread)
    set(PUZZLE_SANITIZER_ENV "TSAN_OPTIONS=halt_on_error=1")
else()
    set(PUZZLE_SANITIZER_ENV "")
endif()
