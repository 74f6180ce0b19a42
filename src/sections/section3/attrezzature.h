#pragma once

#include "platform/database/database.h"

/// The equipment of a teaching module, as lines of four texts: name, quantity, time and title of acquisition.
namespace velmora {

inline constexpr auto TabellaAttrezzature = "AttrezzatureModuli";

QList<QStringList> LeggiAttrezzature(Database &archivio, qint64 idModulo);
/// Replaces all the module's lines, or none. A line without a name is left out.
void RegistraAttrezzature(Database &archivio, qint64 idModulo, const QList<QStringList> &righe);

} // namespace velmora
