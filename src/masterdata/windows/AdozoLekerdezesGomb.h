#pragma once

#include "kozos/AdozoValasz.h"
#include "masterdata/Kurzor.h"
#include "masterdata/Partner.h"

class QPushButton;
class QWidget;

namespace masterdata::windows {

/// The taxpayer query of the stored row `kulcs` with the please-wait window; the answer
/// (or why there is none) is shown. False when nothing could be written.
bool adozoLekerdezes(QWidget* szulo, Kurzor& kurzor, Partner fajta,
                     const kozos::AdozoLekerdezo& lekerdezo, qlonglong kulcs,
                     bool csoportos = false);

/// A taxpayer-query button, usable only once the query is handed to the window.
QPushButton* adozoGomb(const QString& felirat, const QString& nev, QWidget* szulo);

} // namespace masterdata::windows
