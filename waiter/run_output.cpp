// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "waiter/run_output.h"

#include <algorithm>

// Keeps a bounded record of a byte stream: append fills the head first, then a tail that becomes a
// ring, and kept() joins the two. total_ counts dropped bytes too, so that kept() can work out the
// gap. tailStart_ stays 0 until the full tail is overwritten, then marks its oldest byte.
void RunOutput::append(const char* data, std::size_t size) {
    total_ += size;
    const std::size_t toHead = std::min(size, kKeptOutputHead - head_.size());
    head_.append(data, toHead);
    data += toHead;
    size -= toHead;
    if (size == 0)
        return;
    // With 300 KiB in one first call, 64 go to the head and the last 192 here; kept() then reports
    // 45056 bytes left out.
    if (size >= kKeptOutputTail) {
        tail_.assign(data + size - kKeptOutputTail, kKeptOutputTail);
        tailStart_ = 0;
        return;
    }
    if (tail_.size() + size <= kKeptOutputTail) {
        tail_.append(data, size);
        return;
    }
    // Full: the ring overwrites its oldest bytes.
    if (tail_.size() < kKeptOutputTail) {
        const std::size_t fill = kKeptOutputTail - tail_.size();
        tail_.append(data, fill);
        data += fill;
        size -= fill;
    }
    while (size > 0) {
        const std::size_t n = std::min(size, kKeptOutputTail - tailStart_);
        std::copy(data, data + n, tail_.begin() + std::ptrdiff_t(tailStart_));
        tailStart_ = (tailStart_ + n) % kKeptOutputTail;
        data += n;
        size -= n;
    }
}

std::string RunOutput::kept() const {
    std::string out = head_;
    const std::uint64_t left = total_ - head_.size() - tail_.size();
    if (left > 0)
        out += "\n[... " + std::to_string(left) + " bytes left out ...]\n";
    out.append(tail_, tailStart_, std::string::npos);
    out.append(tail_, 0, tailStart_);
    return out;
}
