/*
 * Drives two command-line tools so that tests can check printed output. One function has pdftotext
 * list the words of a PDF with their boxes, and turns that XML stream into one entry per page. The
 * other has LibreOffice convert documents under a machine-wide lock and a throwaway profile, then
 * judges the outcome by the exit status and by the files found on disk. A failed pdftotext run is
 * reported as a test failure on the spot, while a failed conversion comes back as text for the
 * caller to check.
 */
#include "support/pdf.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace velmora::test {

QList<PdfPage> readPdf(const QString &path)
{
    QProcess process;
    process.start("pdftotext", {"-raw", "-bbox", path, "-"});
    // A failure here does not stop the function: it parses whatever came out, so the list may be
    // empty.
    EXPECT_TRUE(process.waitForFinished() && process.exitCode() == 0) << process.readAllStandardError().data();

    QXmlStreamReader xml(process.readAllStandardOutput());
    // pdftotext writes points, and a point is 20 twips: a width of 595 becomes 11900. The
    // attributes are those of the element the reader stands on.
    const auto twips = [&](const char *attribute) { return xml.attributes().value(attribute).toDouble() * 20; };
    QList<PdfPage> pages;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"page") {
            pages.append({{twips("width"), twips("height")}});
        } else if (xml.name() == u"word") {
            // The box must be read before the text, because readElementText moves the reader on to
            // the closing tag. Uniting with the first word's box replaces the null rectangle that
            // a page starts with.
            pages.last().inked |= QRectF(QPointF(twips("xMin"), twips("yMin")), QPointF(twips("xMax"), twips("yMax")));
            pages.last().words << xml.readElementText();
        }
    }
    return pages;
}

QString convertWithLibreOffice(const QStringList &documents, const QString &format, const QString &folder)
{
    // Held by every test process on the machine; a holder that died leaves it free, a slow one keeps it.
    const QString lockPath = QDir::temp().filePath("velmora-libreoffice.lock");
    QLockFile lock(lockPath);
    lock.setStaleLockTime(0);
    // Waits without limit for another holder; false means that the lock file itself could not be
    // had. The lock goes when the function returns.
    if (!lock.lock())
        return "No hold on " + lockPath;

    const QTemporaryDir profile;
    QProcess office;
    office.setWorkingDirectory(folder);
    office.start("soffice",
        QStringList{"-env:UserInstallation=" + QUrl::fromLocalFile(profile.path()).toString(), "--headless",
            "--norestore", "--convert-to", format, "--outdir", folder}
            + documents);
    constexpr int fiveMinutes = 300000;
    // False both when the program never started and when time ran out; the state tells the two
    // apart.
    if (!office.waitForFinished(fiveMinutes)) {
        if (office.state() == QProcess::NotRunning)
            return "soffice did not start: " + office.errorString();
        office.kill();
        // The killed process must be gone before the profile folder is deleted and the lock passes
        // on.
        office.waitForFinished();
        return "soffice did not end in five minutes";
    }
    QStringList missing;
    for (const QString &document : documents) {
        // For "/a/list.v2.rtf" and "txt:Text (encoded):UTF8" this is "list.v2.txt" in the folder.
        const QString converted =
            folder + '/' + QFileInfo(document).completeBaseName() + '.' + format.section(':', 0, 0);
        if (!QFileInfo::exists(converted))
            missing << converted;
    }
    if (office.exitStatus() == QProcess::NormalExit && office.exitCode() == 0 && missing.isEmpty())
        return {};
    // The last two texts go in through one call, so a "%4" inside a file name is not taken for a
    // place to fill.
    return QString("soffice %1 with code %2, leaving out [%3]; it said:\n%4")
        .arg(office.exitStatus() == QProcess::NormalExit ? "ended" : "crashed")
        .arg(office.exitCode())
        .arg(
            missing.join(", "), QString::fromLocal8Bit(office.readAllStandardOutput() + office.readAllStandardError()));
}

} // namespace velmora::test
