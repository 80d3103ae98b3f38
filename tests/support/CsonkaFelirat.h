#pragma once

#include <QStringList>

class QTableView;

/// The captions of the visible columns of `racs` that its header shows cut: the section is
/// narrower than the caption's text and the header's margins.
QStringList csonkaFeliratok(const QTableView& racs);
