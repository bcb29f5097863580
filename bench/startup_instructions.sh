#!/usr/bin/env bash
# Copyright (C) 2026 The VELK developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The instructions the launcher and the controls dialog each take to their
# window first shown (callgrind, the whole child), the dialog resizable and
# at the size the launcher's window opens at, over an empty ROM
# directory on a virtual display of 1280x1024, ROUNDS rounds in turn, each
# child in the same environment and under the same rule for the session bus
# (where none runs, none is asked for), the pointer parked off both windows
# before each. Prints each run and the medians. Needs valgrind, Xvfb and
# xdotool; leaves nothing behind.
#
#   bench/startup_instructions.sh BUILD_DIR [ROUNDS] [OTHER_BUILD_DIR]
#
# OTHER_BUILD_DIR: another build's launcher and dialog, run in the same
# rounds (the code before a change).
set -euo pipefail
builds=("$(realpath "$1")")
rounds=${2:-3}
[ -n "${3:-}" ] && builds+=("$(realpath "$3")")

work=$(mktemp -d)
display=""
cleanup() {
    [ -z "$display" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# An emulator folder over an empty ROM directory, a stored emulator, a
# runtime directory of its own.
mkdir -p "$work/roms" "$work/emu/VELKcfg" "$work/config/VELK" "$work/runtime"
chmod 700 "$work/runtime"
printf 'ROMpath\t\t\t%s\nEepromPath\t\t/eeprom\nBootromPath\t\t/bootrom/jagboot.rom\nsound\t\t\t1\nfullscreen\t\t0\nwidth\t\t\t320\nheight\t\t\t240\nshow_fps\t\t0\nboot_from_bootrom\t0\nsound_frequency\t\t22050\nsoundbuffer_size\t2048\nsound_latency\t\t20\n' \
    "$work/roms" >"$work/emu/vx.ini"
cp "$work/emu/vx.ini" "$work/emu/vx.ini.BAK"
printf '22050\n44100\n48000\n' >"$work/emu/frequencys.lst"
printf '1024\n2048\n4096\n' >"$work/emu/snd_buffer_sizes.lst"
printf '10\n20\n40\n' >"$work/emu/snd_latencys.lst"
printf '320\n640\n800\n' >"$work/emu/resolutionw.lst"
printf '240\n480\n600\n' >"$work/emu/resolutionh.lst"
printf '[General]\nexe_path=/bin/true\n' >"$work/config/VELK/VELK.conf"

# Xvfb resets when its last client leaves, which puts the pointer back in
# the screen's centre, over both windows: -noreset keeps it parked.
for n in $(seq 90 120); do
    [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -noreset -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    display=":$n"
    break
done
for _ in $(seq 50); do
    DISPLAY=$display xdotool getmouselocation >/dev/null 2>&1 && break
    sleep 0.1
done

export DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config"
export XDG_RUNTIME_DIR="$work/runtime" DBUS_SESSION_BUS_ADDRESS=disabled:
unset WAYLAND_DISPLAY

# instructions PROGRAM [ARGS]: the child's instruction count to its first paint.
instructions() {
    xdotool mousemove 5 5
    (cd "$work/emu" && valgrind --tool=callgrind --dump-instr=no \
        --callgrind-out-file="$work/cg.out" "$@" >/dev/null 2>"$work/cg.err")
    sed -n 's/.*Collected : //p' "$work/cg.err" | head -n 1
}

# The dialog opens at the size the launcher's window opens at.
declare -A sizes
for build in "${builds[@]}"; do
    xdotool mousemove 5 5
    sizes[$build]=$(cd "$work/emu" && "$build/bench/bench_velk_shown" | sed -n 's/^shown \([0-9]*\)x\([0-9]*\) .*/\1 \2/p')
done

declare -A runs
for round in $(seq "$rounds"); do
    for build in "${builds[@]}"; do
        for child in bench_velk_shown bench_controls_dialog; do
            args=()
            # shellcheck disable=SC2206 # WIDTH HEIGHT
            [ "$child" = bench_controls_dialog ] && args=(${sizes[$build]})
            count=$(instructions "$build/bench/$child" "${args[@]}")
            runs["$build $child"]+="$count "
            echo "round $round: $build/bench/$child $count"
        done
    done
done

median() { tr ' ' '\n' | sed '/^$/d' | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
echo
for build in "${builds[@]}"; do
    launcher=$(median <<<"${runs["$build bench_velk_shown"]}")
    dialog=$(median <<<"${runs["$build bench_controls_dialog"]}")
    awk -v b="$build" -v l="$launcher" -v d="$dialog" 'BEGIN {
        printf "%s: launcher %.2f M, controls dialog %.2f M, launcher / dialog %.4fx\n",
            b, l / 1e6, d / 1e6, l / d }'
done
