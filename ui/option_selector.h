#pragma once

#include "core/option_list.h"
#include "core/text_field.h"

#include <QByteArrayView>

class ListBox;

// Puts the first count entries of the table at the top of the selector one
// after the other, so the list shows in reverse file order, then selects the
// first item from the top that begins with the stored value, letter case
// ignored. An empty stored value or one that matches nothing selects nothing.
void FillOptionSelector(ListBox& selector, const OptionListTable& table, int count,
                        QByteArrayView stored);

// Copies the selector's selected item, exact bytes and newline included, into
// the field it edits. Without a selected item the field keeps its value.
void StoreSelectorPick(const ListBox& selector, FieldRef field);
