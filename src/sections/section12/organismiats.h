#pragma once

#include "sections/form/recordlist.h"

namespace velmora {

/// The member bodies of an association, each saved whenever the focus leaves one of its boxes.
class OrganismiAts
{
public:
    explicit OrganismiAts(Stato &stato);

    form::Item Riquadro();

    void ElencaATS();
    void RegistraATs() { m_organismi.save(); }

private:
    void ChiediNome(bool chiedi);
    void Aggiungi();

    form::RecordList m_organismi;
    TextBox *m_nuovoNome = nullptr;
    Label *m_intestazione = nullptr;
};

} // namespace velmora
