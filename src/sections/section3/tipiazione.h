#pragma once

#include "frame/stato.h"
#include "sections/form/item.h"

class QCheckBox;

namespace velmora {

/// The first page: the types of action that the project includes, each of which section 4 then costs.
class TipiAzione
{
public:
    explicit TipiAzione(Stato &stato)
        : m_stato(stato)
    {}

    form::Items Pagina();

    void RiempeCheckAzioni();
    /// False, with nothing written, when the project's row has vanished.
    [[nodiscard]] bool RegistraCheckAzioni();

private:
    form::Items Spunte(const QStringList &mostrate, const QStringList &nascoste);

    Stato &m_stato;
    std::vector<QCheckBox *> m_spunte;
};

} // namespace velmora
