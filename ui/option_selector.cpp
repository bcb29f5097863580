// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/option_selector.h"

#include "core/stored_value.h"
#include "ui/layer/list_box.h"
#include "ui/texts.h"

void fillOptionSelector(ListBox& selector, const QList<QByteArray>& entries, QByteArrayView stored,
                        std::size_t fieldWidth) {
    // One refill of the list rather than a row at a time: each row inserted
    // would have the view and its arrows updated.
    NameList items;
    qsizetype bytes = 0;
    for (const QByteArray& entry : entries)
        bytes += entry.size();
    items.reserve(entries.size(), bytes);
    for (auto entry = entries.crbegin(); entry != entries.crend(); ++entry)
        items.append(*entry);
    selector.setItems(std::move(items));
    selectStoredValue(selector, stored, fieldWidth);
}

int selectStoredValue(ListBox& selector, QByteArrayView stored, std::size_t fieldWidth) {
    // An empty prefix would match the top item; an unset value picks nothing.
    if (stored.isEmpty())
        return -1;
    const int row = selector.selectByPrefix(stored);
    if (row >= 0)
        return row;
    // toLower() folds ASCII letters only, as the prefix match does.
    const QByteArray wanted = stored.toByteArray().toLower();
    for (int i = 0; i < selector.count(); ++i) {
        if (storedValue(selector.text(i), fieldWidth, false).toLower() == wanted) {
            selector.setCurrentRow(i);
            return i;
        }
    }
    return -1;
}

QByteArray selectorPick(const ListBox& selector, std::size_t fieldWidth) {
    const int index = selector.currentRow();
    return index >= 0 ? storedValue(selector.text(index), fieldWidth, false) : QByteArray();
}

QString optionListWarning(const char* warning, const IoResult& read) {
    const QString text = UiText::tr(warning);
    if (read.isMissing())
        return text;
    return QStringLiteral("%1 (%2)").arg(text, read.reason());
}
