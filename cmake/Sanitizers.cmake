option(PUZZLE_ASAN "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(PUZZLE_TSAN "Build with ThreadSanitizer" OFF)
if(PUZZLE_ASAN AND PUZZLE_TSAN)
    message(FATAL_ERROR "PUZZLE_ASAN and PUZZLE_TSAN cannot be combined")
endif()
if(PUZZLE_ASAN)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    # The sanitizers' instrumentation makes GCC report uninitialised reads that cannot happen
    # (inside <regex>, for one); the plain build keeps the warning.
    add_compile_options(-Wno-maybe-uninitialized)
    add_link_options(-fsanitize=address,undefined)
    add_compile_definitions(PUZZLE_UBSAN=1)
    # Leaks are reported at every test's exit. The in-process JVM raises SIGSEGV on purpose, and owns
    # allocations LeakSanitizer cannot follow: the tests that start one leave those out
    # (cmake/JvmLeakSuppressions.txt); every other test reports every leak.
    set(PUZZLE_SANITIZER_ENV "ASAN_OPTIONS=handle_segv=0:detect_leaks=1")
    set(PUZZLE_JVM_SANITIZER_ENV
        "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/JvmLeakSuppressions.txt:print_suppressions=0")
elseif(PUZZLE_TSAN)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
    set(PUZZLE_SANITIZER_ENV "TSAN_OPTIONS=halt_on_error=1")
else()
    set(PUZZLE_SANITIZER_ENV "")
endif()
