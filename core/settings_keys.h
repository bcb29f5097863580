// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The 36 configuration keys in file order: X(key, field width, tabs written after the key).
// The field of each key in EmulatorSettings is named by the key itself.
#define VELK_SETTINGS_KEYS(X)                                                                      \
    X(ROMpath, 512, 3)                                                                             \
    X(EepromPath, 512, 2)                                                                          \
    X(BootromPath, 512, 2)                                                                         \
    X(sound, 8, 3)                                                                                 \
    X(sound_timers, 8, 2)                                                                          \
    X(sound_output, 8, 2)                                                                          \
    X(framelimit, 8, 2)                                                                            \
    X(fullscreen, 8, 2)                                                                            \
    X(width, 8, 3)                                                                                 \
    X(height, 8, 3)                                                                                \
    X(show_fps, 8, 2)                                                                              \
    X(boot_from_bootrom, 8, 1)                                                                     \
    X(sound_frequency, 8, 2)                                                                       \
    X(soundbuffer_size, 8, 1)                                                                      \
    X(sound_latency, 8, 2)                                                                         \
    X(joypad1_left, 16, 2)                                                                         \
    X(joypad1_right, 16, 2)                                                                        \
    X(joypad1_up, 16, 2)                                                                           \
    X(joypad1_down, 16, 2)                                                                         \
    X(joypad1_a, 16, 2)                                                                            \
    X(joypad1_b, 16, 2)                                                                            \
    X(joypad1_c, 16, 2)                                                                            \
    X(joypad1_pause, 16, 2)                                                                        \
    X(joypad1_option, 16, 2)                                                                       \
    X(joypad1_0, 16, 2)                                                                            \
    X(joypad1_1, 16, 2)                                                                            \
    X(joypad1_2, 16, 2)                                                                            \
    X(joypad1_3, 16, 2)                                                                            \
    X(joypad1_4, 16, 2)                                                                            \
    X(joypad1_5, 16, 2)                                                                            \
    X(joypad1_6, 16, 2)                                                                            \
    X(joypad1_7, 16, 2)                                                                            \
    X(joypad1_8, 16, 2)                                                                            \
    X(joypad1_9, 16, 2)                                                                            \
    X(joypad1_star, 16, 2)                                                                         \
    X(joypad1_sharp, 16, 2)
