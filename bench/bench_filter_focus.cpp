// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the window's thread is kept from its event loop when the ROM
// list's filter field takes the focus and its first keystrokes, over NAMES
// names (1,000,000 unless told) as a library has them. A zero-interval timer
// fires at each turn of the event loop; the longest gap between two fires,
// from the focus (or the key) until the list shows the rows kept, every one
// placed, and is painted, is the longest stall (a frame is 16 ms). Each
// figure is the worst of RUNS after one warm-up, on the wall clock and in
// the window thread's own CPU time.
//
// The baseline, measured in the same run on the same names: folding every
// name into one buffer at once, by letter case and accents, which is what the
// field did on the window's thread when it took the focus, and the memory
// that buffer held beside the list.
//
//   bench_filter_focus [RUNS [NAMES]]

#include "bench_args.h"
#include "bench_dirs.h"
#include "filter_window.h"
#include "loop_stalls.h"

#include "core/name_list.h"
#include "core/word_match.h"
#include "ui/layer/list_box.h"
#include "ui/layer/list_filter_field.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Stall = WorstStall;

// Runs act, then turns the event loop until the field's search has ended,
// the list shows what it found and every shown row is placed, timing every turn.
Stall measure(ListBox* list, const ListFilterField* field, const std::function<void()>& act) {
    LoopStalls stalls;
    act();
    stalls.mark();
    // A long list is searched over several turns.
    do
        QApplication::processEvents();
    while (field->isSearching());
    const int shown = list->shownCount();
    const QModelIndex last = list->model()->index(shown - 1, 0);
    while (last.isValid() && list->visualRect(last).isNull())
        QApplication::processEvents();
    list->viewport()->repaint();
    QApplication::processEvents();
    stalls.stop();
    return Stall{stalls.wallMs(), stalls.cpuMs()};
}

// One keystroke: "\b" Backspace, "\x1b" Escape, any other text typed at once.
void press(QWidget* field, const char* key) {
    const QString text = QString::fromLatin1(key);
    const int code = text == QLatin1String("\b")     ? Qt::Key_Backspace
                     : text == QLatin1String("\x1b") ? Qt::Key_Escape
                                                     : 0;
    QKeyEvent event(QEvent::KeyPress, code, Qt::NoModifier, code ? QString() : text);
    QApplication::sendEvent(field, &event);
}

} // namespace

int main(int argc, char** argv) {
    drawOffscreenUnlessTold();
    QApplication app(argc, argv);
    const int runs = countArgument(argc, argv, 1, 5, 1);
    const int count = countArgument(argc, argv, 2, 1000000, 1);
    std::fprintf(stderr, "preparing %d names...\n", count);
    const QList<QByteArray> names = libraryNames(count);

    // The list as a scan hands it over, folded forms and all (made on the
    // scan's thread, so not timed here).
    const NameList prepared = NameList::fromList(names);
    qsizetype nameBytes = 0;
    for (const QByteArray& name : names)
        nameBytes += name.size();

    FilterWindow shown;
    QWidget& window = shown.window;
    ListBox* list = shown.list;
    ListFilterField* field = shown.field;
    auto* elsewhere = new QWidget(&window);
    elsewhere->setFocusPolicy(Qt::StrongFocus);
    window.show();

    // The keystrokes after the focus, each a row of the table: a text typed,
    // one keystroke per entry ("\b" a Backspace, "\x1b" Escape), starting
    // from an empty field.
    // The library's names first, then the names of the benchmarks' ROM
    // folder ("Game 9e3779b1 1.jag"), a word and a digit in every one.
    struct Keys {
        bool folder;
        const char* row;
        std::vector<const char*> keys;
        Stall worst;
    };
    std::vector<Keys> cases{
        {false, "the first keystroke (z)", {"z"}, {}},
        {false, "the next six (elda l)", {"e", "l", "d", "a", " ", "l"}, {}},
        {false, "Escape, every row again", {"\x1b"}, {}},
        {false, "a letter nearly every name holds (e), then Backspace", {"e", "\b"}, {}},
        {false, "a digit, three times (000)", {"0", "0", "0"}, {}},
        {false, "Backspace three times, back to empty", {"\b", "\b", "\b"}, {}},
        {true, "folder names: a digit in every name, three times (000)", {"0", "0", "0"}, {}},
        {true, "folder names: Backspace three times, back to empty", {"\b", "\b", "\b"}, {}},
        {true, "folder names: a word and a digit at once (game 1)", {"game 1"}, {}},
        {true, "folder names: Backspace, then Escape", {"\b", "\x1b"}, {}},
        {true, "folder names: e, 1, Backspace twice", {"e", "1", "\b", "\b"}, {}},
    };
    const NameList folder = NameList::fromList(folderNames(count));
    Stall focus;
    double baselineWall = 0, baselineCpu = 0;
    qsizetype baselineBytes = 0;
    for (int run = 0; run <= runs; ++run) {
        list->setItems(NameList(prepared));
        elsewhere->setFocus();
        measure(list, field, [] {});
        const Stall f = measure(list, field, [&] { field->setFocus(Qt::ShortcutFocusReason); });
        std::vector<Stall> keyed(cases.size());
        for (std::size_t c = 0; c < cases.size(); ++c) {
            if (cases[c].folder && (c == 0 || !cases[c - 1].folder)) {
                list->setItems(NameList(folder));
                measure(list, field, [] {});
            }
            for (const char* key : cases[c].keys)
                keyed[c].worst(measure(list, field, [&] { press(field, key); }));
        }

        // The baseline: every name folded into one buffer, with its offsets.
        QElapsedTimer wall;
        const double cpu = threadCpuMs();
        wall.start();
        QByteArray folded;
        std::vector<quint32> offsets{0};
        offsets.reserve(std::size_t(names.size()) + 1);
        folded.reserve(nameBytes + nameBytes / 8);
        for (const QByteArray& name : names) {
            folded.append(foldNameForMatching(name));
            offsets.push_back(quint32(folded.size()));
        }
        const double foldWall = wall.nsecsElapsed() / 1e6;
        const double foldCpu = threadCpuMs() - cpu;
        if (run == 0)
            continue;
        focus.worst(f);
        for (std::size_t c = 0; c < cases.size(); ++c)
            cases[c].worst.worst(keyed[c]);
        baselineWall = std::max(baselineWall, foldWall);
        baselineCpu = std::max(baselineCpu, foldCpu);
        baselineBytes = folded.capacity() + qsizetype(offsets.capacity() * sizeof(quint32));
    }

    const NameList& held = prepared;
    const qsizetype heldFolds =
        held.folds().size() + held.foldedNames().size() * 4 + held.foldEnds().size() * 4;
    const double n = double(held.size());
    std::printf("filter field over %d names (%lld beyond ASCII), worst of %d runs\n", count,
                static_cast<long long>(held.foldedNames().size()), runs);
    std::printf("| | longest stall | in CPU time |\n|---|---:|---:|\n");
    std::printf("| before: the focus folds every name | %.1f ms | %.1f ms |\n", baselineWall,
                baselineCpu);
    std::printf("| the field takes the focus | %.1f ms | %.1f ms |\n", focus.wallMs, focus.cpuMs);
    Stall slowest;
    for (const Keys& keys : cases) {
        std::printf("| %s | %.1f ms | %.1f ms |\n", keys.row, keys.worst.wallMs, keys.worst.cpuMs);
        slowest.worst(keys.worst);
    }
    std::printf("\nfocus against before: %.3f\n", focus.wallMs / baselineWall);
    std::printf("memory for matching beyond the list's names and offsets: before %.1f B a name "
                "(a folded copy of every name), after %.1f B a name (folded forms of the names "
                "beyond ASCII)\n",
                double(baselineBytes) / n, double(heldFolds) / n);
    std::printf(
        "goal: no stall longer than a frame (16 ms): the slowest keystroke %.1f ms (%.1f ms "
        "in CPU time)\n",
        slowest.wallMs, slowest.cpuMs);
    return 0;
}
