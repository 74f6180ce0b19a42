#pragma once

#include "platform/database/database.h"
#include "platform/database/value.h"

#include <QStringList>

namespace velmora {

enum class Conversione { Testo, Numero, Data, Importo };

/// The conversion between controls and columns, the same in both directions. What does not fit gives the kind's
/// fall-back: the empty text, 0, "01/01/1900" and 0.
Value ConvertiValore(const Value &valore, Conversione tipo);

/// A column's value as a control shows it, as ConvertiValore() gives it, but a number that the program stored as text
/// is read whatever regional settings wrote it, and a text that no number or date reads is shown as it is stored, so
/// that the screen says what the archive holds.
Value ConvertiColonna(const Value &colonna, Conversione tipo);

/// Whether a box or cell that nobody typed into still shows its stored value (`mostrato` being how it shows it): it
/// then stays as it is stored, whatever it is. Only a missing value takes what the box shows for it.
bool ComeRegistrato(const Value &registrato, const QString &mostrato, const QString &testo);

/// An amount as it is shown: grouped, with two decimals.
QString TestoImporto(double importo);

/// Amounts are counted below this size, where a double still holds their cents.
inline constexpr double ImportoMassimo = 1e12;
/// The largest figure that can be typed, whatever it counts: the largest amount below ImportoMassimo.
inline constexpr double CifraMassima = 999'999'999'999.99;
/// The longest amount that can be counted, as TestoImporto() shows it and as a plain number: the room that a box or a
/// column of amounts must give.
QString ImportoPiuLungo();
QString ImportoPiuLungoSenzaPunti();

/// What a figure counts, which names it when it is too large.
enum class Cifra { Numero, Importo };
/// What the user typed into a box or a cell for a number: 0 when it is empty. Throws, saying how a number is written,
/// for a text that is not one under today's settings, which ConvertiValore() would make 0 unseen, and for one beyond
/// CifraMassima either way.
double NumeroDigitato(const QString &testo, Cifra cifra = Cifra::Numero);
/// The same for an amount.
double ImportoDigitato(const QString &testo);
/// The value, when it is within CifraMassima; throws, naming what it counts, when it is not. A figure is bounded as it
/// counts, once rounded to what its column keeps: a number of people typed as 999999999999,99 counts 1e12.
double EntroIlMassimo(double valore, Cifra cifra);

/// Writes a list's lines over the rows of `tabella` that `appartenenza` selects, as `mostrata` shows a stored row and
/// `scritta` stores a line (no fields: a line not to be stored). A line that shows what an unused stored row shows is
/// written back as that row, every column as stored, whatever it holds; only the others are written from their text.
/// Nothing is written when the lines are the stored rows, in their order.
void RegistraRighe(Database &archivio, const QString &tabella, const Fields &appartenenza,
    const QList<QStringList> &righe, const std::function<QStringList(const Record &)> &mostrata,
    const std::function<std::optional<Fields>(const QStringList &)> &scritta);

/// The sum of one column of a grid's rows; a cell that is not a number counts 0.
double SommaColonna(const QList<QStringList> &righe, int colonna);

/// What follows the last separator; empty for a path that has no separator or no dot.
QString NomeFile(const QString &percorso);

} // namespace velmora
