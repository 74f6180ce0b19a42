#pragma once

#include "platform/system/files.h"
#include "support/velmoratest.h"

#include <QDateTime>
#include <QFile>

namespace velmora::test {

/// What the copy that comes while another makes or takes over the lock file is told.
inline const QString inApertura = "L'archivio Formulario.Mdb è in apertura in un'altra copia di Velmora in questo "
                                  "momento: riprovare tra qualche istante";

class ArchivioTest : public VelmoraTest
{
protected:
    /// Opens the archive window and works in it; it is closed afterwards if it is still open.
    void inArchiveWindow(const std::function<void()> &work)
    {
        expectDialog("ArchiviazioneForm", [work](QDialog &) { work(); });
        menu("Archiviazione");
    }

    QString inArchiveFolder(const QString &name) const { return archiveFolder() + '/' + name; }
    QString settingsPath() const { return programFolder() + "/Velmora.ini"; }
    QString settings() const { return QString::fromUtf8(files::read(settingsPath())); }

    /// A lock file with that content, last written at that time.
    static void writeLockFile(const QString &path, const QByteArray &content, const QDateTime &since)
    {
        files::write(path, content);
        QFile stamped(path);
        ASSERT_TRUE(stamped.open(QIODevice::ReadWrite) && stamped.setFileTime(since, QFile::FileModificationTime));
    }
};

} // namespace velmora::test
