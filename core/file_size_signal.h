// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Makes a write past the process's file size limit fail, as every save
// checks and reports, instead of killing the process in the middle of it.
// Called first thing at start.
void ignoreFileSizeSignal();
