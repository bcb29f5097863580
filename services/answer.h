// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the user is told on the way, in the order it happened.
struct Note {
    enum Kind {
        Warning,        // something failed but the step went on
        LoadingProfile, // a game's profile is read: its path
        NoProfile,      // the game had none: its path; it is made now
        FolderCreated,  // the settings directory was made
    };
    Kind kind = Warning;
    QString text;
};

// The warnings among notes, each text once, in the order told.
QStringList warningsOf(const QList<Note>& notes);

// For a call that either does what it is asked or fails for a reason.
enum class Done { Yes, No };

// For a call that brings nothing back beyond how it went.
struct NoValue {};

// How a services call answers. outcome is how it went, from an enum whose
// first value (zero) is success; reason says why not, in words for the user,
// and is empty on success; notes are what the user is told on the way. What
// the call brings back are the answer's own fields, those of Value, so that
// an answer reads as what it holds: scan.names, found.entry.
//
// Reading or writing one file answers core's IoResult instead, the value
// beside it, as core's readers do.
template <typename Outcome, typename Value = NoValue> struct Answer : Value {
    Outcome outcome{};
    QString reason;
    QList<Note> notes;

    bool ok() const { return outcome == Outcome{}; }
    QStringList warnings() const { return warningsOf(notes); }
    void warn(const QString& text) { notes << Note{Note::Warning, text}; }
    void fail(Outcome failed, const QString& why) {
        outcome = failed;
        reason = why;
    }
};
