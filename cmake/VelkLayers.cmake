# Copyright (C) 2026 The VELK developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The libraries below the windows (core, services, the command line) link Qt
# Core only: the configure step fails when one of them, or anything it links,
# reaches Qt Gui or Qt Widgets.
function(velk_collect_links target out)
    set(seen ${${out}})
    get_target_property(direct ${target} LINK_LIBRARIES)
    get_target_property(iface ${target} INTERFACE_LINK_LIBRARIES)
    foreach(lib IN LISTS direct iface)
        if(NOT lib OR lib IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${lib})
        if(TARGET ${lib} AND lib MATCHES "^velk_")
            velk_collect_links(${lib} seen)
        endif()
    endforeach()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(velk_require_core_only)
    foreach(target ${ARGN})
        set(links "")
        velk_collect_links(${target} links)
        foreach(forbidden Qt6::Gui Qt6::Widgets)
            if(forbidden IN_LIST links)
                message(FATAL_ERROR "${target} must not link ${forbidden} (links: ${links})")
            endif()
        endforeach()
        message(STATUS "${target} links: ${links}")
    endforeach()
endfunction()

# The waiter links no Qt at all: its start is what the launcher waits for.
function(velk_require_no_qt)
    foreach(target ${ARGN})
        set(links "")
        velk_collect_links(${target} links)
        foreach(lib IN LISTS links)
            if(lib MATCHES "^Qt6::")
                message(FATAL_ERROR "${target} must not link Qt (links: ${links})")
            endif()
        endforeach()
    endforeach()
endfunction()

# Each layer includes only its own headers and those of the layers below it:
# waiter and core (side by side), then res and services (side by side,
# neither including the other), then cli, ui and app. The configure step fails on a source that includes a
# higher layer's header, naming the file and the line.
function(velk_require_layer_includes)
    set(layers waiter core res services cli ui app)
    set(rank_waiter 0)
    set(rank_core 0)
    set(rank_res 1)
    set(rank_services 1)
    set(rank_cli 2)
    set(rank_ui 3)
    set(rank_app 4)
    set(errors "")
    foreach(layer IN LISTS layers)
        file(GLOB_RECURSE sources RELATIVE ${PROJECT_SOURCE_DIR}
            ${PROJECT_SOURCE_DIR}/${layer}/*.h ${PROJECT_SOURCE_DIR}/${layer}/*.cpp
            ${PROJECT_SOURCE_DIR}/${layer}/*.c)
        foreach(source IN LISTS sources)
            file(STRINGS ${PROJECT_SOURCE_DIR}/${source} includes
                REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]([a-z]+)/")
            foreach(line IN LISTS includes)
                string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([a-z]+)/.*" "\\1" used "${line}")
                if(NOT used IN_LIST layers OR used STREQUAL layer)
                    continue()
                endif()
                if(NOT rank_${used} LESS rank_${layer})
                    list(APPEND errors "  ${source}: ${line}")
                endif()
            endforeach()
        endforeach()
    endforeach()
    if(errors)
        list(JOIN errors "\n" text)
        message(FATAL_ERROR "A lower layer includes a higher one's header:\n${text}")
    endif()
endfunction()
