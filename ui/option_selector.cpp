#include "ui/option_selector.h"

#include "ui/layer/list_box.h"

void FillOptionSelector(ListBox& selector, const OptionListTable& table, int count,
                        QByteArrayView stored) {
    for (int i = 0; i < count && i < kOptionListCapacity; ++i)
        selector.insertString(0, table.entry(i));
    // An empty prefix would match the top item; an unset value picks nothing.
    if (!stored.isEmpty())
        selector.selectString(-1, stored);
}

void StoreSelectorPick(const ListBox& selector, FieldRef field) {
    const int index = selector.curSel();
    if (index >= 0)
        field.assign(selector.text(index));
}
