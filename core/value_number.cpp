// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/value_number.h"

#include <climits>

int valueAsNumber(const char* value) {
    const char* p = value;
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v')
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    // Saturate rather than overflow: a long run of digits is still "on".
    long long n = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        if (n < INT_MAX)
            n = n * 10 + (*p - '0');
    }
    if (n > INT_MAX)
        n = INT_MAX;
    return int(negative ? -n : n);
}
