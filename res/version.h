// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Version data shared by the application and the Windows version resource.
// The numbers come from the CMake project version.
#include "core/product_names.h"
#include "version_numbers.h"

#define VELK_FILE_DESCRIPTION "VELK MFC Application"
#define VELK_PRODUCT_NAME "VELK Application"
#define VELK_INTERNAL_NAME VELK_NAME
#define VELK_ORIGINAL_FILENAME "VELK.EXE"
