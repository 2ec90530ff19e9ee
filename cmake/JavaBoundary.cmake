# Both sides of the JNI boundary come from the two boundary tables (tools/gen_java_boundary.py): the
# Java stand-ins, the C++ constants and prototypes, the bridge wrappers and their test cases, weak stubs
# of the natives and the export list.
# The generated headers are reached through build_settings, so every layer that reads the settings
# can include "sdk/android/JavaBoundary.h" or "bridge/JavaBoundary.h".
set(PUZZLE_BOUNDARY_DIR "${PROJECT_BINARY_DIR}/generated/boundary")
set(PUZZLE_BOUNDARY_TABLES
    "${PROJECT_SOURCE_DIR}/Classes/bridge/java_boundary.tsv"
    "${PROJECT_SOURCE_DIR}/sdk/android/java_boundary.tsv")
set(PUZZLE_JNI_STUBS_SOURCE "${PUZZLE_BOUNDARY_DIR}/jni_native_stubs.cpp")
set(PUZZLE_BRIDGE_WRAPPERS_SOURCE "${PUZZLE_BOUNDARY_DIR}/bridge_wrappers.cpp")
set(PUZZLE_JNI_EXPORTS "${PUZZLE_BOUNDARY_DIR}/jni_exports.txt")
set(PUZZLE_JNI_VERSION_SCRIPT "${PUZZLE_BOUNDARY_DIR}/jni_exports.map")
set(PUZZLE_JAVA_SOURCES_LIST "${PUZZLE_BOUNDARY_DIR}/java-sources.txt")
set(PUZZLE_JAVA_SOURCES_STAMP "${PUZZLE_BOUNDARY_DIR}/java-sources.stamp")

set(_boundary_settings "")
foreach(_name javaPackageBridge javaPackageGameServices javaPackageBilling javaPackageAnalytics
              javaPackageRemoteConfig javaPackageHostApp javaPackageSdk appPackageName appVersionName
              appVersionCode)
    if(NOT DEFINED SETTING_${_name})
        message(FATAL_ERROR "${PUZZLE_SETTINGS_FILE}: setting ${_name} is missing")
    endif()
    list(APPEND _boundary_settings --setting "${_name}=${SETTING_${_name}}")
endforeach()

set(_boundary_outputs
    "${PUZZLE_BOUNDARY_DIR}/include/bridge/JavaBoundary.h"
    "${PUZZLE_BOUNDARY_DIR}/include/sdk/android/JavaBoundary.h"
    "${PUZZLE_BOUNDARY_DIR}/include/harness/JavaBoundaryTable.h"
    "${PUZZLE_BOUNDARY_DIR}/include/harness/BridgeWrapperCases.h" "${PUZZLE_BRIDGE_WRAPPERS_SOURCE}"
    "${PUZZLE_JNI_STUBS_SOURCE}" "${PUZZLE_JNI_EXPORTS}" "${PUZZLE_JNI_VERSION_SCRIPT}" "${PUZZLE_JAVA_SOURCES_LIST}"
    "${PUZZLE_JAVA_SOURCES_STAMP}")
add_custom_command(
    OUTPUT ${_boundary_outputs}
    COMMAND "${PUZZLE_PYTHON3}" "${PROJECT_SOURCE_DIR}/tools/gen_java_boundary.py"
            --bridge "${PROJECT_SOURCE_DIR}/Classes/bridge/java_boundary.tsv"
            --sdk "${PROJECT_SOURCE_DIR}/sdk/android/java_boundary.tsv"
            --out "${PUZZLE_BOUNDARY_DIR}" ${_boundary_settings}
    DEPENDS "${PROJECT_SOURCE_DIR}/tools/gen_java_boundary.py" ${PUZZLE_BOUNDARY_TABLES} "${PUZZLE_SETTINGS_FILE}"
    COMMENT "Generating the JNI boundary from its tables"
    VERBATIM)
add_custom_target(java_boundary_gen DEPENDS ${_boundary_outputs})

target_include_directories(build_settings INTERFACE "${PUZZLE_BOUNDARY_DIR}/include")
add_dependencies(build_settings java_boundary_gen)
