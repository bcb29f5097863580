// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The ROM list's filter over 100,000 names: from a keystroke in the field to
// the list showing the names that hold the typed words (filtered, laid out
// and painted), against Qt's own way of filtering a list measured in the same
// run: a QSortFilterProxyModel matching the typed text as one fixed string,
// letter case ignored, under a plain QListView, fed the same keystrokes.
//
//   bench_filter [RUNS]

#include "bench_args.h"
#include "bench_dirs.h"
#include "filter_window.h"

#include "ui/layer/list_box.h"
#include "ui/layer/list_filter_field.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QSortFilterProxyModel>
#include <QStringListModel>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace {

constexpr int kNames = 100000;
// What a player types: words found in many names and in few, one that no
// name holds, and each taken back again letter by letter.
const char* const kTyped[] = {"zelda link", "pokemon", "super (europe)", "qqq", "the"};

// Keys for typing each text and taking it back: a key and its text.
std::vector<std::pair<int, QString>> keystrokes() {
    std::vector<std::pair<int, QString>> keys;
    for (const char* text : kTyped) {
        for (const char* c = text; *c; ++c)
            keys.emplace_back(0, QString(QLatin1Char(*c)));
        for (const char* c = text; *c; ++c)
            keys.emplace_back(Qt::Key_Backspace, QString());
    }
    return keys;
}

// Milliseconds per keystroke, from the key to the list painted.
void typeInto(QLineEdit* field, QListView* list, std::vector<double>& samples, bool keep) {
    for (const auto& [code, text] : keystrokes()) {
        QKeyEvent key(QEvent::KeyPress, code, Qt::NoModifier, text);
        QElapsedTimer timer;
        timer.start();
        QApplication::sendEvent(field, &key);
        // A long list is searched over several turns of the event loop.
        const auto* ours = qobject_cast<const ListFilterField*>(field);
        do
            QApplication::processEvents();
        while (ours && ours->isSearching());
        list->viewport()->repaint();
        if (keep)
            samples.push_back(timer.nsecsElapsed() / 1e6);
    }
}

double largest(const std::vector<double>& samples) {
    return samples.empty() ? 0 : *std::max_element(samples.begin(), samples.end());
}

} // namespace

int main(int argc, char** argv) {
    drawOffscreenUnlessTold();
    QApplication app(argc, argv);
    const int runs = countArgument(argc, argv, 1, 5, 1);
    const QList<QByteArray> names = libraryNames(kNames);

    // The launcher's list and field, at about the ROM list's size in the window.
    FilterWindow shown;
    QWidget& window = shown.window;
    ListBox* list = shown.list;
    ListFilterField* field = shown.field;
    list->setItems(names);
    window.show();

    // Qt's own: one fixed string, no accents folded, no words.
    QWidget baseWindow;
    baseWindow.resize(420, 300);
    QStringList texts;
    texts.reserve(names.size());
    for (const QByteArray& name : names)
        texts << QString::fromUtf8(name);
    QStringListModel model(texts);
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    auto* baseField = new QLineEdit(&baseWindow);
    baseField->setGeometry(10, 10, 400, 24);
    auto* baseList = new QListView(&baseWindow);
    baseList->setGeometry(10, 34, 400, 256);
    baseList->setUniformItemSizes(true);
    baseList->setModel(&proxy);
    QObject::connect(baseField, &QLineEdit::textChanged, &proxy,
                     &QSortFilterProxyModel::setFilterFixedString);
    baseWindow.show();
    QApplication::processEvents();

    std::vector<double> ours, qts;
    // Runs alternate; the first of each is a warm-up.
    for (int run = 0; run <= runs; ++run) {
        typeInto(field, list, ours, run > 0);
        typeInto(baseField, baseList, qts, run > 0);
    }
    // After the list is filled: the field's focus, then the first keystroke.
    std::vector<double> focusing, firsts;
    for (int run = 0; run < runs; ++run) {
        list->setItems(names);
        list->setFocus();
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        QFocusEvent in(QEvent::FocusIn, Qt::ShortcutFocusReason);
        QApplication::sendEvent(field, &in);
        focusing.push_back(timer.nsecsElapsed() / 1e6);
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("z"));
        timer.restart();
        QApplication::sendEvent(field, &key);
        QApplication::processEvents();
        list->viewport()->repaint();
        firsts.push_back(timer.nsecsElapsed() / 1e6);
        QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(field, &back);
    }
    const double focus = median(focusing);
    const double first = median(firsts);
    const double worst = largest(ours);
    const double baseWorst = largest(qts);
    const double mid = median(ours);
    const double baseMid = median(qts);
    std::printf("filter over %d names, %zu keystrokes a run, %d runs\n", kNames,
                keystrokes().size(), runs);
    std::printf("| | median | slowest |\n|---|---:|---:|\n");
    std::printf("| filter field | %.2f ms | %.2f ms |\n", mid, worst);
    std::printf("| QSortFilterProxyModel | %.2f ms | %.2f ms |\n", baseMid, baseWorst);
    std::printf("| ratio | %.2f | %.2f |\n", mid / baseMid, worst / baseWorst);
    std::printf("\nafter a fill: the field's focus %.2f ms, then the first "
                "keystroke %.2f ms\n",
                focus, first);
    std::printf("\ngoal: every keystroke within a frame (16.7 ms): slowest %.2f ms\n", worst);
    return 0;
}
