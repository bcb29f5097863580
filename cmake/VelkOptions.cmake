# Copyright (C) 2026 The VELK developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Compile options as targets that a target links, never as global flags: what
# a target is built with can be read from its own link line.
#
#   velk_warnings   the compiler's warnings (every target of ours)
#   velk_werror     warnings are errors (the tests and their helpers)
#   velk_sanitize   AddressSanitizer and UndefinedBehaviorSanitizer with
#                   VELK_SANITIZE, plus libFuzzer's coverage with VELK_FUZZ;
#                   empty otherwise. Executables link it too, for the runtime.
#   velk_defaults   velk_warnings and velk_sanitize together

add_library(velk_warnings INTERFACE)
if(MSVC)
    target_compile_options(velk_warnings INTERFACE /W4)
else()
    target_compile_options(velk_warnings INTERFACE -Wall -Wextra)
endif()

add_library(velk_werror INTERFACE)
if(MSVC)
    target_compile_options(velk_werror INTERFACE /WX)
else()
    target_compile_options(velk_werror INTERFACE -Werror)
endif()

add_library(velk_sanitize INTERFACE)
if(VELK_SANITIZE OR VELK_FUZZ)
    target_compile_options(velk_sanitize INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g)
    target_link_options(velk_sanitize INTERFACE -fsanitize=address,undefined)
endif()
if(VELK_FUZZ)
    # Coverage for libFuzzer in everything the fuzz targets run; only the
    # targets themselves link libFuzzer's main (fuzz/).
    target_compile_options(velk_sanitize INTERFACE -fsanitize=fuzzer-no-link)
endif()

add_library(velk_defaults INTERFACE)
target_link_libraries(velk_defaults INTERFACE velk_warnings velk_sanitize)
