#include "support/pdf.h"

#include <QProcess>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace velmora::test {

QList<PdfPage> readPdf(const QString &path)
{
    QProcess process;
    process.start("pdftotext", {"-raw", "-bbox", path, "-"});
    EXPECT_TRUE(process.waitForFinished() && process.exitCode() == 0) << process.readAllStandardError().data();

    QXmlStreamReader xml(process.readAllStandardOutput());
    const auto twips = [&](const char *attribute) { return xml.attributes().value(attribute).toDouble() * 20; };
    QList<PdfPage> pages;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"page") {
            pages.append({{twips("width"), twips("height")}});
        } else if (xml.name() == u"word") {
            pages.last().inked |= QRectF(QPointF(twips("xMin"), twips("yMin")), QPointF(twips("xMax"), twips("yMax")));
            pages.last().words << xml.readElementText();
        }
    }
    return pages;
}

} // namespace velmora::test
