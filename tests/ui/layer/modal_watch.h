#pragma once

#include <QWidget>

#include <functional>

// Runs act on the next modal widget that opens, polling from the event loop,
// so that a test can drive a real modal dialog while exec() runs.
void whenModalOpens(std::function<void(QWidget*)> act);
