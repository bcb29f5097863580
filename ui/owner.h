#pragma once

class QWidget;

// The owner handed to the choosers, the controller window and its warning.
// Captured before any window exists, so it holds none: those dialogs are
// shown without an owner, which makes them modal over the whole application.
extern QWidget* g_hOwner;

// Sets g_hOwner to the window that is active now.
void captureOwner();
