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

struct Stall {
    double wallMs = 0;
    double cpuMs = 0;

    void worst(const Stall& other) {
        wallMs = std::max(wallMs, other.wallMs);
        cpuMs = std::max(cpuMs, other.cpuMs);
    }
};

// Runs act, then turns the event loop until the list shows what the field
// asks and every shown row is placed, timing every turn.
Stall measure(ListBox* list, const std::function<void()>& act) {
    LoopStalls stalls;
    act();
    stalls.mark();
    QApplication::processEvents();
    const int shown = list->shownCount();
    const QModelIndex last = list->model()->index(shown - 1, 0);
    while (last.isValid() && list->visualRect(last).isNull())
        QApplication::processEvents();
    list->viewport()->repaint();
    QApplication::processEvents();
    stalls.stop();
    return Stall{stalls.wallMs(), stalls.cpuMs()};
}

void type(QWidget* field, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(field, &press);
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

    Stall focus, first, further, cleared;
    double baselineWall = 0, baselineCpu = 0;
    qsizetype baselineBytes = 0;
    for (int run = 0; run <= runs; ++run) {
        list->setItems(NameList(prepared));
        elsewhere->setFocus();
        measure(list, [] {});
        const Stall f = measure(list, [&] { field->setFocus(Qt::ShortcutFocusReason); });
        const Stall k = measure(list, [&] { type(field, Qt::Key_Z, QStringLiteral("z")); });
        Stall more;
        for (const char* c : {"e", "l", "d", "a", " ", "l"})
            more.worst(measure(list, [&] { type(field, 0, QString::fromLatin1(c)); }));
        const Stall back = measure(list, [&] { type(field, Qt::Key_Escape, QString()); });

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
        first.worst(k);
        further.worst(more);
        cleared.worst(back);
        baselineWall = std::max(baselineWall, foldWall);
        baselineCpu = std::max(baselineCpu, foldCpu);
        baselineBytes = folded.capacity() + qsizetype(offsets.capacity() * sizeof(quint32));
    }

    const NameList& held = list->items();
    const qsizetype heldFolds =
        held.folds().size() + held.foldedNames().size() * 4 + held.foldEnds().size() * 4;
    const double n = double(held.size());
    std::printf("filter field over %d names (%lld beyond ASCII), worst of %d runs\n", count,
                static_cast<long long>(held.foldedNames().size()), runs);
    std::printf("| | longest stall | in CPU time |\n|---|---:|---:|\n");
    std::printf("| before: the focus folds every name | %.1f ms | %.1f ms |\n", baselineWall,
                baselineCpu);
    std::printf("| the field takes the focus | %.1f ms | %.1f ms |\n", focus.wallMs, focus.cpuMs);
    std::printf("| the first keystroke (z) | %.1f ms | %.1f ms |\n", first.wallMs, first.cpuMs);
    std::printf("| the next six (elda l) | %.1f ms | %.1f ms |\n", further.wallMs, further.cpuMs);
    std::printf("| Escape, every row again | %.1f ms | %.1f ms |\n", cleared.wallMs, cleared.cpuMs);
    std::printf("\nfocus against before: %.3f\n", focus.wallMs / baselineWall);
    std::printf("memory for matching beyond the list's names and offsets: before %.1f B a name "
                "(a folded copy of every name), after %.1f B a name (folded forms of the names "
                "beyond ASCII)\n",
                double(baselineBytes) / n, double(heldFolds) / n);
    std::printf("goal: no stall longer than a frame (16 ms)\n");
    return 0;
}
