// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/name_list.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QStringView>

#include <vector>

// How a person's words find a name: a name matches when it holds every typed
// word, in any order, letter case and accents ignored ("zelda link" finds
// "The Legend of Zelda - Link's Awakening (USA).jag", "pokemon" finds
// "Pokémon"). The ROM list's filter and the suggestions of `--launch` both
// go by it.

// Text folded for matching, as UTF-8: case folded, accents and other
// combining marks dropped (after compatibility decomposition, so "ﬁ" is "fi"
// and "Ｚ" is "z").
QByteArray foldForMatching(QStringView text);
// A name in the file system's bytes, folded the same way.
QByteArray foldNameForMatching(QByteArrayView name);

// The words typed, each folded; blanks and tabs part them.
QList<QByteArray> matchWords(QStringView typed);

// Whether a folded name holds every folded word. No words: every name.
bool holdsEveryWord(QByteArrayView foldedName, const QList<QByteArray>& words);

// Whether every name holding all of after's words holds all of before's as
// well (each word before lies within a word after): a filter typed further
// then needs to look only at the rows the earlier one kept.
bool wordsNarrow(const QList<QByteArray>& before, const QList<QByteArray>& after);

// The words of after that a name holding every word of before may still
// lack: those within none of before's words ("zelda l" after "zelda" needs
// no look at all, as every name holding "zelda" holds "l").
QList<QByteArray> wordsBeyond(const QList<QByteArray>& before, const QList<QByteArray>& after);

// Which names of a list hold a set of words. It searches the list's own
// bytes, its ASCII names in any letter case and the others in the folded
// forms the list keeps of them (core/name_list.h): nothing is folded or
// copied here, so a list is matched as soon as it is there, whatever its
// length. The list must outlive the matcher.
class NameMatcher {
public:
    explicit NameMatcher(const NameList& names) : names_(names) {}
    int size() const { return names_.size(); }

    // The rows, in order, whose names hold every word.
    std::vector<int> matching(const QList<QByteArray>& words) const;
    // The same among the given rows only (ascending; a narrower filter than
    // the one that gave them needs to look at no others).
    std::vector<int> matchingAmong(const QList<QByteArray>& words,
                                   const std::vector<int>& rows) const;

private:
    // A row's name as matched: its folded form, or its own bytes when it is ASCII.
    QByteArrayView matchedName(int row) const;

    const NameList& names_;
};
