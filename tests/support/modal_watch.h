// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <functional>

// Runs act on the next modal widget that opens, polling from the event loop,
// so that a test can drive a real modal dialog while exec() runs.
//
// A test that drives a modal window fails within seconds instead of hanging
// until the test runner's timeout: when no modal window opens within the
// deadline, or the window act was given is still open at the deadline after
// act ran (act expected another window and left it open), the running test
// fails and that window is closed, so exec() returns.
void whenModalOpens(std::function<void(QWidget*)> act, int deadlineMs = 10000);

// Drops the watches no modal window answered: for a test in which a window
// may rightly stay shut.
void cancelModalWatches();

// Ends a modal window that is not the one a test expected.
void closeModal(QWidget* modal);
