#pragma once

#include <QMarginsF>

class QPrinter;
class QWidget;

/// The system's dialogs that the preview shows. Margins are in millimetres.
namespace velmora::previewdialogs {

/// The page set-up. Only its margins count, and a cancel leaves none.
QMarginsF askMargins(QWidget *parent);

/// The printer dialog and then the print set-up. False after a cancel in either.
bool setUpPrinter(QWidget *parent, QPrinter &printer, const QMarginsF &margins);

} // namespace velmora::previewdialogs
