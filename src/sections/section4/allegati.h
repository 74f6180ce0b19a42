#pragma once

#include "platform/database/database.h"

/// The documents attached to a project's application, each as its number and its description.
namespace velmora {

QList<QStringList> LeggiAllegati(Database &archivio, qint64 idProgetto);

/// Replaces the project's list. A row without a number above 0 is left out.
void RegistraAllegati(Database &archivio, qint64 idProgetto, const QList<QStringList> &righe);

} // namespace velmora
