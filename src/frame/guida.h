#pragma once

#include <QString>

class QWidget;

namespace velmora {

/// Shows the help page that lies beside the program.
void MostraGuida(QWidget *parent, const QString &cartellaProgramma);

} // namespace velmora
