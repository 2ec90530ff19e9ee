# Reads the build settings file into CMake variables (SETTING_<name>) and a generated header.
set(PUZZLE_SETTINGS_FILE "${PROJECT_SOURCE_DIR}/settings/development.conf"
    CACHE FILEPATH "Build settings file (hosts, keys, Java packages)")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PUZZLE_SETTINGS_FILE}")

# Appends a text setting's line to the generated header's body.
function(_puzzle_text_setting name value)
    string(REPLACE "\\" "\\\\" _escaped "${value}")
    string(REPLACE "\"" "\\\"" _escaped "${_escaped}")
    set(_header_body "${_header_body}inline constexpr char ${name}[] = \"${_escaped}\";\n" PARENT_SCOPE)
endfunction()

file(STRINGS "${PUZZLE_SETTINGS_FILE}" _setting_lines ENCODING UTF-8)
set(_header_body "")
set(PUZZLE_SETTING_NAMES "")
set(_line_no 0)
foreach(_line IN LISTS _setting_lines)
    math(EXPR _line_no "${_line_no} + 1")
    string(STRIP "${_line}" _line)
    if(_line STREQUAL "" OR _line MATCHES "^#")
        continue()
    endif()
    if(NOT _line MATCHES "^((bool|int)[ \t]+)?([A-Za-z_][A-Za-z0-9_]*)[ \t]*=[ \t]*(.*)$")
        message(FATAL_ERROR "${PUZZLE_SETTINGS_FILE}:${_line_no}: expected \"[type] name = value\": ${_line}")
    endif()
    set(_type "${CMAKE_MATCH_2}")
    set(_name "${CMAKE_MATCH_3}")
    set(_value "${CMAKE_MATCH_4}")
    if(_name IN_LIST PUZZLE_SETTING_NAMES)
        message(FATAL_ERROR "${PUZZLE_SETTINGS_FILE}:${_line_no}: setting ${_name} given twice")
    endif()
    list(APPEND PUZZLE_SETTING_NAMES "${_name}")
    set(SETTING_${_name} "${_value}")
    if(_type STREQUAL "bool")
        if(NOT _value MATCHES "^(true|false)$")
            message(FATAL_ERROR "${PUZZLE_SETTINGS_FILE}:${_line_no}: ${_name} must be true or false")
        endif()
        string(APPEND _header_body "inline constexpr bool ${_name} = ${_value};\n")
    elseif(_type STREQUAL "int")
        if(NOT _value MATCHES "^-?[0-9]+$")
            message(FATAL_ERROR "${PUZZLE_SETTINGS_FILE}:${_line_no}: ${_name} must be an integer")
        endif()
        string(APPEND _header_body "inline constexpr long long ${_name} = ${_value};\n")
    else()
        _puzzle_text_setting(${_name} "${_value}")
    endif()
endforeach()

# Settings a profile may leave out, each taking the value of another setting then (name, source).
set(_setting_defaults kCloudSignKey kS3EncryptedResKey)
while(_setting_defaults)
    list(POP_FRONT _setting_defaults _name _source)
    if(NOT _name IN_LIST PUZZLE_SETTING_NAMES AND _source IN_LIST PUZZLE_SETTING_NAMES)
        list(APPEND PUZZLE_SETTING_NAMES "${_name}")
        set(SETTING_${_name} "${SETTING_${_source}}")
        _puzzle_text_setting(${_name} "${SETTING_${_source}}")
    endif()
endwhile()

set(PUZZLE_GENERATED_DIR "${PROJECT_BINARY_DIR}/generated")
file(CONFIGURE OUTPUT "${PUZZLE_GENERATED_DIR}/BuildSettings.h" CONTENT
"// Generated from ${PUZZLE_SETTINGS_FILE}; do not edit.
#pragma once

namespace buildsettings {
${_header_body}}  // namespace buildsettings
" @ONLY)

add_library(build_settings INTERFACE)
target_include_directories(build_settings INTERFACE "${PUZZLE_GENERATED_DIR}")
