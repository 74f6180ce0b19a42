#pragma once

#include "frame/stato.h"

namespace velmora {

/// How a build reports while it runs.
struct Avanzamento
{
    /// A phase, or one of its repeated pieces, begins.
    std::function<void(const QString &fase)> passo;
    /// Something is amiss, but the build goes on.
    std::function<void(const QString &testo)> avviso;
};

/// Builds the current project's printout from the templates in the program's folder, and leaves it there under the
/// name FileStampa. It only reads the archive. When it throws, an earlier document of that name is as it was.
void PreparaStampa(Stato &stato, const Avanzamento &avanzamento);

} // namespace velmora
