#pragma once

#include "printout/datistampa.h"

namespace velmora {

/// The value of the token "[Lista!chiave]".
QString TestoLista(const QString &chiave, const Pezzo &pezzo);

/// Each item followed by a CR.
QString UnaPerRiga(const QStringList &voci);

} // namespace velmora
