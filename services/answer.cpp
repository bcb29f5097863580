// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/answer.h"

QStringList warningsOf(const QList<Note>& notes) {
    QStringList texts;
    for (const Note& note : notes) {
        if (note.kind == Note::Warning && !texts.contains(note.text))
            texts << note.text;
    }
    return texts;
}
