// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/name_list.h"
#include "core/text_fold.h"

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
    const NameList& names_;
};

// The names of a list looked at in one step of a SteppedMatch: a step takes
// well under a millisecond.
constexpr int kNamesPerMatchStep = 65536;

// NameMatcher's search made a step at a time, so that a window searching a
// long list goes back to its events between steps. It holds its own copy of
// the list (the list's buffers shared, not copied), so the list it was made
// from may change or go meanwhile.
class SteppedMatch {
public:
    // Every row of names, or only those among (ascending), holding every word.
    SteppedMatch(NameList names, QList<QByteArray> words, int namesPerStep = kNamesPerMatchStep);
    SteppedMatch(NameList names, QList<QByteArray> words, std::vector<int> among,
                 int namesPerStep = kNamesPerMatchStep);

    // Looks at the next names: true once every one has been looked at.
    bool step();
    bool isDone() const { return phase_ == Done; }
    // Once done: the rows found, in order.
    std::vector<int> takeRows() { return std::move(rows_); }

private:
    enum Phase { Search, Collect, AmongAlone, Done };

    void searchNames(quint32 from, quint32 to);
    bool holdsRest(QByteArrayView name, int from) const;
    QByteArrayView matchedName(quint32 stored, QList<quint32>::const_iterator& folded) const;

    NameList names_;
    QList<QByteArray> words_;
    std::vector<qsizetype> anchors_; // per word, the place of the byte sought
    std::vector<int> among_;         // the rows to look at; all when lookAll_
    bool lookAll_;
    int perStep_;
    Phase phase_ = Search;
    qsizetype next_ = 0;    // the next stored name, row or place in among_
    std::vector<int> held_; // per stored name, how many words in a row it holds
    std::vector<int> rows_;
};
