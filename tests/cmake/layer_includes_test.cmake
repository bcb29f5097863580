# Copyright (C) 2026 The VELK developers
# SPDX-License-Identifier: GPL-3.0-or-later

# velk_require_layer_includes over small trees of its own: a tree whose
# includes go downwards passes; each include of a higher layer's header, or
# of a layer beside it, fails the check, named by file and line.
#   cmake -DLAYERS_MODULE=.../VelkLayers.cmake -DWORK_DIR=... -P layer_includes_test.cmake

function(write_tree root)
    file(REMOVE_RECURSE ${root})
    file(WRITE ${root}/core/a.h "#pragma once\n#include <QString>\n")
    file(WRITE ${root}/core/a.cpp "#include \"core/a.h\"\n")
    file(WRITE ${root}/res/r.h "#include \"core/a.h\"\n")
    file(WRITE ${root}/services/s.cpp "#include \"core/a.h\"\n")
    file(WRITE ${root}/cli/c.cpp "#include \"services/s.h\"\n#include \"res/r.h\"\n")
    file(WRITE ${root}/ui/layer/u.cpp "#include \"cli/c.h\"\n#include \"ui/u.h\"\n")
    file(WRITE ${root}/app/m.cpp "#include \"ui/u.h\"\n#include \"cli/c.h\"\n")
endfunction()

function(run_check root out_result out_text)
    file(WRITE ${WORK_DIR}/run.cmake
        "cmake_minimum_required(VERSION 3.21)\nset(PROJECT_SOURCE_DIR \"${root}\")\ninclude(\"${LAYERS_MODULE}\")\nvelk_require_layer_includes()\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -P ${WORK_DIR}/run.cmake
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(${out_result} ${result} PARENT_SCOPE)
    set(${out_text} "${out}${err}" PARENT_SCOPE)
endfunction()

set(root ${WORK_DIR}/tree)
write_tree(${root})
run_check(${root} result text)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "a tree that includes downwards failed:\n${text}")
endif()

# Upwards from the bottom, upwards from the middle, and sideways.
file(APPEND ${root}/core/a.cpp "#include \"ui/layer/template_dialog.h\"\n")
file(APPEND ${root}/cli/c.cpp "  #  include <app/exit_status.h>\n")
file(APPEND ${root}/res/r.h "#include \"services/s.h\"\n")
run_check(${root} result text)
if(result EQUAL 0)
    message(FATAL_ERROR "includes of higher layers passed:\n${text}")
endif()
foreach(expected
        "core/a.cpp: #include \"ui/layer/template_dialog.h\""
        "cli/c.cpp:   #  include <app/exit_status.h>"
        "res/r.h: #include \"services/s.h\"")
    string(FIND "${text}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "not named: ${expected}\nin:\n${text}")
    endif()
endforeach()
foreach(allowed "services/s.cpp" "ui/layer/u.cpp" "app/m.cpp")
    string(FIND "${text}" "${allowed}" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "an allowed include was named: ${allowed}\nin:\n${text}")
    endif()
endforeach()
