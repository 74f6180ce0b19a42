#pragma once

#include "platform/database/database.h"

#include <QTemporaryDir>

#include <map>

namespace velmora::test {

/// What a program that still has the file open leaves on the disk after these statements: the content of the file and
/// of each companion, by its suffix ("" for the file itself). Left so, it is what a crash of that program leaves.
std::map<QString, QByteArray> leftOpen(const QString &path, const char *statements, const QStringList &companions);

/// The locks that this process holds on a file, as the system lists them: their kind, access and range of bytes.
QStringList locksOn(const QString &path);

/// A temporary home folder with the blank archive at the default path, and a copy of the program's folder.
class Sandbox
{
public:
    Sandbox();

    QString homeFolder() const { return m_folder.filePath("home"); }
    QString programFolder() const { return m_folder.filePath("bin"); }
    QString archiveFolder() const { return homeFolder() + "/Velmora"; }
    QString archivePath() const { return archiveFolder() + "/Formulario.Mdb"; }

    /// Runs statements on the archive as another program would.
    void sql(const QString &script) const;
    /// The rows of a query, each as its values in SQLite's own text joined by "|"; a null is "NULL".
    QStringList rows(const QString &query) const;
    /// The same, for a query that gives one row.
    QString row(const QString &query) const { return rows(query).join('\n'); }
    /// Every row of every table, after the engine's verdict on the file's integrity.
    QStringList content() const;

    /// Adds a new project and returns its number.
    qint64 addProject() const;
    /// Adds a complete, realistic project as number 1.
    void addSampleProject() const;

    /// Makes the archive refuse one kind of write, such as "INSERT ON Azioni", with the message "rifiutato".
    void refuse(const QString &write) const
    {
        sql("CREATE TRIGGER rifiuto BEFORE " + write + " BEGIN SELECT RAISE(ABORT, 'rifiutato'); END");
    }
    void acceptAgain() const { sql("DROP TRIGGER rifiuto"); }

    /// Keeps the program from writing to the archive for as long as it lives.
    struct Lock
    {
        explicit Lock(const QString &path)
            : database(path)
            , transaction(database)
        {}

        Database database;
        Transaction transaction;
    };
    Lock lockArchive() const { return Lock(archivePath()); }

private:
    QTemporaryDir m_folder;
};

} // namespace velmora::test
