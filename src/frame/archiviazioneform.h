#pragma once

#include "frame/stato.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QGridLayout;

namespace velmora {

class FileList;
class FolderList;
class ListBox;

/// The dialog in which the user picks an archive and a project of it. It is accepted only by the choice of a project.
class ArchiviazioneForm : public QDialog
{
    Q_OBJECT

public:
    ArchiviazioneForm(Stato &stato, QWidget *parent);

    /// Opens the remembered archive, or says why not.
    void Carica();

signals:
    void ProgettoScelto(qint64 id);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLayout *CreaParteArchivi();
    QLayout *CreaParteProgetti();
    void DisponiComandi();

    void CambiaUnita();
    void ImpostaDB();
    void ApriFile(int posizione);
    int PosizioneDi(const QString &nomeFile) const;

    void ElencaProgetti();
    qint64 ProgettoSelezionato() const;
    void InserisciProgetto();
    void DuplicaProgetto();
    void EliminaProgetto();
    void VerificaProgetto();
    void ScegliProgetto();

    // In manutenzione.cpp.
    void NuovaCartella();
    QString LiberaFileSelezionato();
    void CopiaDiSicurezza();
    void CompattaDatabase();
    void EliminaDatabase();

    Stato &m_stato;
    QComboBox *m_unita = nullptr;
    FolderList *m_cartelle = nullptr;
    FileList *m_archivi = nullptr;
    ListBox *m_progetti = nullptr;
    QGridLayout *m_comandi = nullptr;
    std::vector<QWidget *> m_pulsanti;
    int m_colonneComandi = 0;
};

} // namespace velmora
