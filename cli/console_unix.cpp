#include "cli/console.h"

void useParentConsole() {}
