#pragma once

// Makes the command line's answers reach the console the program was started
// from. A Windows program built for its window has no console of its own, so
// started from one it would print nothing; output that was redirected keeps
// going where it was sent. Nothing to do on other platforms.
void useParentConsole();
