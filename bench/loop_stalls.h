// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <ctime>

// The calling thread's own CPU time: on a shared machine a wall gap also holds
// the time the thread waited for a core, this only the work it did.
inline double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The worst of several stalls, on the wall clock and in the thread's CPU time.
struct WorstStall {
    double wallMs = 0;
    double cpuMs = 0;

    void worst(const WorstStall& other) {
        wallMs = std::max(wallMs, other.wallMs);
        cpuMs = std::max(cpuMs, other.cpuMs);
    }
};

// The longest the thread was kept from its event loop while this lives: a
// zero-interval timer fires at each turn of the loop, and the longest gap
// between two fires, on the wall clock and in the thread's CPU time, is the
// longest stall (a frame is 16 ms).
class LoopStalls {
public:
    LoopStalls() {
        turn_.setInterval(0);
        QObject::connect(&turn_, &QTimer::timeout, [this] { mark(); });
        lastCpu_ = threadCpuMs();
        wall_.start();
        turn_.start();
    }

    // Counts the time since the last turn as a gap, as a call made outside the
    // event loop (a click, a key sent) is a stall like any other.
    void mark() {
        const double nowWall = sinceStartMs();
        const double nowCpu = threadCpuMs();
        wallMs_ = std::max(wallMs_, nowWall - lastWall_);
        cpuMs_ = std::max(cpuMs_, nowCpu - lastCpu_);
        lastWall_ = nowWall;
        lastCpu_ = nowCpu;
    }
    void stop() { turn_.stop(); }

    double sinceStartMs() const { return wall_.nsecsElapsed() / 1e6; }
    double wallMs() const { return wallMs_; }
    double cpuMs() const { return cpuMs_; }

private:
    QTimer turn_;
    QElapsedTimer wall_;
    double lastWall_ = 0;
    double lastCpu_ = 0;
    double wallMs_ = 0;
    double cpuMs_ = 0;
};
