// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/io_result.h"
#include "core/text_field.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

class ListBox;

// Fills the selector with the entries of a list (core/option_list.h) in
// reverse file order, the file's last line at the top, in place of any items
// it held, then selects the item of the stored value (selectStoredValue).
void fillOptionSelector(ListBox& selector, const QList<QByteArray>& entries, QByteArrayView stored,
                        std::size_t fieldWidth);

// Selects the first item from the top that begins with the stored value,
// letter case ignored; failing that, the first item whose pick a field of
// fieldWidth would store as that value, since a picked entry too long for its
// field is stored cut and must still find the entry it came from. An empty
// stored value selects nothing. Returns the index, or -1 leaving the
// selection as it was.
int selectStoredValue(ListBox& selector, QByteArrayView stored, std::size_t fieldWidth);

// The value a pick of the selector's selected item stores in a field of
// fieldWidth, as a read of the saved file would give it back (storedValue):
// as a rule the item's exact bytes, newline included, cut to the field.
// Empty without a selected item.
QByteArray selectorPick(const ListBox& selector, std::size_t fieldWidth);

// The warning of a list that could not be read: its own words for a list
// that is not there, with the reason added for any other failure.
QString optionListWarning(const char* warning, const IoResult& read);
