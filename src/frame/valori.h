#pragma once

#include "platform/database/value.h"

#include <QStringList>

namespace velmora {

enum class Conversione { Testo, Numero, Data, Importo };

/// The conversion between controls and columns, the same in both directions. What does not fit gives the kind's
/// fall-back: the empty text, 0, "01/01/1900" and 0.
Value ConvertiValore(const Value &valore, Conversione tipo);

/// An amount as it is shown: grouped, with two decimals.
QString TestoImporto(double importo);

/// The sum of one column of a grid's rows; a cell that is not a number counts 0.
double SommaColonna(const QList<QStringList> &righe, int colonna);

/// What follows the last separator; empty for a path that has no separator or no dot.
QString NomeFile(const QString &percorso);

} // namespace velmora
