#pragma once

#include "ui/layer/list_box.h"

// A list box one item high: it shows the selected item (or the top item when
// none is selected) and its scroll arrows, like the Up and Down keys, step the
// selection to the previous or next item as a user's pick.
class Selector : public ListBox {
    Q_OBJECT

public:
    explicit Selector(QWidget* parent = nullptr);
};
