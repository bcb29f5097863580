# Copyright (C) 2026 The VELK developers
# SPDX-License-Identifier: GPL-3.0-or-later

# velk_add_test(NAME SOURCES src... [LIBS lib...] [GUI] [LABELS label...])
# One QtTest executable per concern. Warnings are errors in the test build.
# GUI tests make widgets and run on the offscreen platform; the others get no
# platform, so a test that needs a window without saying GUI fails.
function(velk_add_test name)
    cmake_parse_arguments(T "GUI" "" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE velk_defaults velk_werror Qt6::Test ${T_LIBS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
    add_test(NAME ${name} COMMAND ${name})
    # In English, whatever the system's language, unless a test asks for another.
    set_tests_properties(${name} PROPERTIES TIMEOUT 120 LABELS "${T_LABELS}"
        ENVIRONMENT_MODIFICATION "VELK_LANG=set:en")
    if(T_GUI)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
endfunction()
