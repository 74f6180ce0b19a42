#pragma once

#include "sections/section3/programma.h"

namespace velmora {

class Grid;

/// The project's teaching modules, each with its hours and its equipment.
class Moduli : public QObject
{
    Q_OBJECT

public:
    explicit Moduli(Stato &stato);

    form::Items Pagina();
    void CaricaModuli() { m_programma.Ricarica(); }
    /// Writes the selected module with its equipment, both or neither.
    void RegistraCampiModulo() { m_programma.Registra(); }
    /// Asks whether the module's changes are to be stored; without any, asks nothing.
    bool ChiediRegistrazione() { return m_programma.ChiediRegistrazione(); }
    /// Drops the changes that were not stored.
    void Ripristina() { m_programma.Ripristina(); }

private:
    form::Item Durata();
    form::Item Attrezzature();
    void FaiTotaleOreComplessivo();
    void CaricaAttrezzature(qint64 idModulo);
    void OffriRiga();

    Stato &m_stato;
    Programma m_programma;
    QList<TextBox *> m_oreTeoria;
    QList<TextBox *> m_orePratica;
    TextBox *m_teoria = nullptr;
    TextBox *m_pratica = nullptr;
    TextBox *m_complessiva = nullptr;
    Grid *m_attrezzature = nullptr;
};

} // namespace velmora
