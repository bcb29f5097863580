// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The most of an emulator's output kept of one run: its first and its last
// bytes, with a line naming what was left out between them.
constexpr std::size_t kKeptOutputHead = 64 * 1024;
constexpr std::size_t kKeptOutputTail = 192 * 1024;
// The most kept() answers: the head, that line and the tail.
constexpr std::size_t kMostKeptOutput = kKeptOutputHead + kKeptOutputTail + 64;

// The output of a run as it is kept: whole when it fits, else its head, a
// line telling how much was left out, and its tail.
class RunOutput {
public:
    void append(const char* data, std::size_t size);
    std::string kept() const;

private:
    std::string head_;
    std::string tail_; // a ring of kKeptOutputTail bytes once full
    std::size_t tailStart_ = 0;
    std::uint64_t total_ = 0;
};
