#pragma once

// Version data shared by the application and the Windows version resource.
#define VELK_VERSION_STRING "1.0.0.1"
#define VELK_VERSION_COMMAS "1, 0, 0, 1"
#define VELK_VERSION_NUMBERS 1, 0, 0, 1
#define VELK_FILE_DESCRIPTION "VELK MFC Application"
#define VELK_PRODUCT_NAME "VELK Application"
#define VELK_INTERNAL_NAME "VELK"
#define VELK_ORIGINAL_FILENAME "VELK.EXE"
