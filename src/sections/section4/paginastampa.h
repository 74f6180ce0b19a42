#pragma once

#include <QWidget>

namespace velmora {

/// The last page of section 4, on which the printout is built. The window calls both functions, in this order, each
/// time it is activated in print mode. Either may throw.
class PaginaStampa : public QWidget
{
public:
    /// The page has come on show.
    virtual void Mostra() = 0;
    /// Ends print mode and builds the printout from the archive.
    virtual void PreparaStampa() = 0;
};

} // namespace velmora
