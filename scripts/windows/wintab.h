/* Debian's Qt source leaves out the tablet header the Windows platform plugin
 * includes. Wine's wintab.h declares the same interface but leans on Wine's own
 * A/W naming macros; this wrapper maps them onto mingw-w64's and adds the one
 * calling-convention name the plugin expects. qt.sh puts Wine's header next to
 * this file as wine_wintab.h. */
#ifndef VELK_QT_WINTAB_H
#define VELK_QT_WINTAB_H

#include <windows.h>

#ifndef DECL_WINELIB_TYPE_AW
#  define DECL_WINELIB_TYPE_AW(type) typedef __MINGW_NAME_AW(type) type;
#endif
#ifndef WINELIB_NAME_AW
#  define WINELIB_NAME_AW(name) __MINGW_NAME_AW(name)
#endif
#ifndef API
#  define API WINAPI
#endif

#include "wine_wintab.h"

#endif
