#!/usr/bin/env bash
# Copyright (C) 2026 The VELK developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test under them and the leak checker; checks what an install puts
# in place; then fuzzes the configuration core for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh

# The sources as .clang-format has them (scripts/check_format.sh --fix mends them).
bash scripts/check_format.sh

# One full build serves every check: the sanitizers find what a plain run would
# and more, and a second full build would double the time the command takes.
bash scripts/test_sanitized.sh
bash scripts/test_install.sh build-sanitize

bash scripts/fuzz.sh 20
