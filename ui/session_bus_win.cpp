/*
 * Leaves the environment untouched, so callers need no platform check.
 */
#include "ui/session_bus.h"

void refuseSessionBusOnDemand() {}
