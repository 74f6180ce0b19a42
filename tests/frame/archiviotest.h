#pragma once

#include "platform/system/files.h"
#include "support/velmoratest.h"

namespace velmora::test {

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
};

} // namespace velmora::test
