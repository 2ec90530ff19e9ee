# Every dependency comes from Debian's packages (tools/setup.sh installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(RapidJSON CONFIG REQUIRED)
add_library(rapidjson INTERFACE)
target_include_directories(rapidjson SYSTEM INTERFACE ${RAPIDJSON_INCLUDE_DIRS})
# std::string overloads of the DOM, and no assert() aborts on malformed access in release builds.
target_compile_definitions(rapidjson INTERFACE RAPIDJSON_HAS_STDSTRING=1)

find_package(fmt CONFIG REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(EXPAT REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
pkg_check_modules(CURL_FLAVOUR REQUIRED IMPORTED_TARGET libcurl)
if(NOT CURL_FLAVOUR_LIBRARIES MATCHES "curl$|curl;")
    message(FATAL_ERROR "libcurl not found through pkg-config")
endif()

# The desktop host's picture of the screen: drawn with Cairo and Pango, written with libpng, JPEG
# pictures read with libjpeg.
pkg_check_modules(PANGOCAIRO REQUIRED IMPORTED_TARGET pangocairo cairo libpng)
find_package(JPEG REQUIRED)

find_package(GTest CONFIG REQUIRED)
find_package(benchmark CONFIG REQUIRED)

# jni.h, libjvm and javac must come from one JDK: take the one whose javac is on the path
# (or JAVA_HOME), never whatever a search finds first.
if(NOT DEFINED ENV{JAVA_HOME})
    find_program(PUZZLE_JAVAC javac REQUIRED)
    get_filename_component(_javac_real "${PUZZLE_JAVAC}" REALPATH)
    get_filename_component(_jdk_bin "${_javac_real}" DIRECTORY)
    get_filename_component(_jdk_home "${_jdk_bin}" DIRECTORY)
    set(JAVA_HOME "${_jdk_home}")
else()
    set(JAVA_HOME "$ENV{JAVA_HOME}")
endif()
set(JAVA_HOME "${JAVA_HOME}" CACHE PATH "JDK used for jni.h, libjvm and javac" FORCE)
find_package(Java 17 REQUIRED COMPONENTS Development)
# The headless JDK has no AWT: only the VM is needed.
find_package(JNI REQUIRED COMPONENTS JVM)
add_library(jni_headers INTERFACE)
target_include_directories(jni_headers SYSTEM INTERFACE ${JNI_INCLUDE_DIRS})

# Build-time generators run with Debian's python3.
find_program(PUZZLE_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT PUZZLE_PYTHON3)
    find_program(PUZZLE_PYTHON3 python3 REQUIRED)
endif()
