// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the window's thread is kept from its event loop when the ROM
// list's order or view changes, over NAMES names (1,000,000 unless told) in
// name order, as the scan hands them over, with a play history of 10,000
// runs of as many games and 1,000 favourites among them. A change does what
// the ROM list does at a change of its "Order:" box or its "Favourites only"
// box: the history read again from its file (for an order by play), the
// rows arranged over turns of the event loop (ui/rom_list/list_arranger.h),
// and the list showing them, every one placed, and painted.
//
// The baseline, measured in the same run on the same list: the filter
// field's worst keystroke (each of z, e, l, d, a, Backspace, Escape), which
// the window already answers within a frame. Each figure is the worst of
// RUNS after one warm-up, on the wall clock and in the window thread's own
// CPU time.
//
//   bench_rom_order [RUNS [NAMES]]

#include "bench_args.h"
#include "bench_dirs.h"
#include "filter_window.h"
#include "loop_stalls.h"

#include "core/name_list.h"
#include "core/name_order.h"
#include "services/play_history.h"
#include "services/rom_order.h"
#include "ui/layer/list_box.h"
#include "ui/layer/list_filter_field.h"
#include "ui/rom_list/list_arranger.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Stall = WorstStall;

const ListArranger* arranger = nullptr;

// Runs act, then turns the event loop until the field's search and the
// arrangement have ended and every shown row is placed and painted, timing
// every turn.
Stall measure(ListBox* list, const ListFilterField* field, const std::function<void()>& act) {
    LoopStalls stalls;
    act();
    stalls.mark();
    do
        QApplication::processEvents();
    while (field->isSearching() || arranger->isArranging());
    const QModelIndex last = list->model()->index(list->shownCount() - 1, 0);
    while (last.isValid() && list->visualRect(last).isNull())
        QApplication::processEvents();
    list->viewport()->repaint();
    QApplication::processEvents();
    stalls.stop();
    return Stall{stalls.wallMs(), stalls.cpuMs()};
}

void press(QWidget* field, int code, const QString& text = QString()) {
    QKeyEvent event(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(field, &event);
}

QByteArray isoTime(qint64 ms) {
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC)
        .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"))
        .toLatin1();
}

} // namespace

int main(int argc, char** argv) {
    drawOffscreenUnlessTold();
    QApplication app(argc, argv);
    const int runs = countArgument(argc, argv, 1, 5, 1);
    const int count = countArgument(argc, argv, 2, 1000000, 1);
    std::fprintf(stderr, "preparing %d names...\n", count);
    QList<QByteArray> names = libraryNames(count);
    std::sort(names.begin(), names.end(),
              [](const QByteArray& a, const QByteArray& b) { return compareNames(a, b) < 0; });
    const NameList prepared = NameList::fromList(names);

    // The history: one run each of games spread over the list, a minute
    // apart; the favourites every tenth of them.
    QTemporaryDir folder;
    const QByteArray settings = QFile::encodeName(folder.path() + QStringLiteral("/VELKcfg"));
    QDir().mkpath(QFile::decodeName(settings));
    constexpr int kGames = kKeptRuns;
    QByteArray history;
    QSet<QByteArray> favourites;
    const qint64 start = 1798761600000; // 2027-01-01
    for (int game = 0; game < kGames; ++game) {
        const QByteArray& name = names.at(int(qint64(game) * names.size() / kGames));
        const qint64 at = start + qint64((game * 7919) % kGames) * 60000;
        history += isoTime(at) + '\t' + isoTime(at + 30000 + game) + "\texit 0\t" + name + '\n';
        if (game % 10 == 0)
            favourites.insert(name);
    }
    QFile file(QFile::decodeName(playHistoryPath(settings)));
    if (!file.open(QIODevice::WriteOnly) || file.write(history) != history.size())
        return 1;
    file.close();

    FilterWindow shown;
    ListBox* list = shown.list;
    ListFilterField* field = shown.field;
    shown.window.show();

    ListArranger arranging(list);
    arranger = &arranging;
    PlayHistory held;
    const auto arrange = [&](RomOrder order, bool favouritesOnly) {
        if (order != RomOrder::Name)
            held = readPlayHistory(settings);
        arranging.arrange(order, held, favouritesOnly ? &favourites : nullptr);
    };

    struct Change {
        const char* row;
        RomOrder order;
        bool favouritesOnly;
        Stall worst;
    };
    // In turn, each from the one before.
    std::vector<Change> changes{
        {"name to last played", RomOrder::LastPlayed, false, {}},
        {"last played to most played", RomOrder::MostPlayed, false, {}},
        {"most played, favourites only", RomOrder::MostPlayed, true, {}},
        {"favourites only, by name", RomOrder::Name, true, {}},
        {"every row by name again", RomOrder::Name, false, {}},
    };
    Stall filterWorst;
    Stall filteredChange;
    for (int run = 0; run <= runs; ++run) {
        list->setItems(NameList(prepared));
        measure(list, field, [] {});
        field->setFocus();
        Stall keys;
        for (const char* key : {"z", "e", "l", "d", "a"})
            keys.worst(measure(list, field, [&] { press(field, 0, QString::fromLatin1(key)); }));
        keys.worst(measure(list, field, [&] { press(field, Qt::Key_Backspace); }));
        keys.worst(measure(list, field, [&] { press(field, Qt::Key_Escape); }));
        keys.worst(measure(list, field, [&] { press(field, 0, QStringLiteral("e")); }));
        // An order changed while the filter shows most of the list.
        const Stall whileFiltered =
            measure(list, field, [&] { arrange(RomOrder::LastPlayed, false); });
        measure(list, field, [&] { press(field, Qt::Key_Escape); });
        measure(list, field, [&] { arrange(RomOrder::Name, false); });
        std::vector<Stall> changed(changes.size());
        for (std::size_t c = 0; c < changes.size(); ++c)
            changed[c] =
                measure(list, field, [&] { arrange(changes[c].order, changes[c].favouritesOnly); });
        if (run == 0)
            continue;
        filterWorst.worst(keys);
        filteredChange.worst(whileFiltered);
        for (std::size_t c = 0; c < changes.size(); ++c)
            changes[c].worst.worst(changed[c]);
    }

    std::printf("order and view of %d names, a history of %d runs, %lld favourites, worst of %d "
                "runs\n",
                count, kGames, static_cast<long long>(favourites.size()), runs);
    std::printf("| | longest stall | in CPU time |\n|---|---:|---:|\n");
    std::printf("| baseline: the filter's worst keystroke | %.1f ms | %.1f ms |\n",
                filterWorst.wallMs, filterWorst.cpuMs);
    Stall slowest = filteredChange;
    for (const Change& change : changes) {
        std::printf("| %s | %.1f ms | %.1f ms |\n", change.row, change.worst.wallMs,
                    change.worst.cpuMs);
        slowest.worst(change.worst);
    }
    std::printf("| last played while filtered (e) | %.1f ms | %.1f ms |\n", filteredChange.wallMs,
                filteredChange.cpuMs);
    std::printf("\nlongest order or view change against the filter's worst keystroke: %.2f (CPU "
                "time %.2f)\n",
                slowest.wallMs / filterWorst.wallMs, slowest.cpuMs / filterWorst.cpuMs);
    return 0;
}
