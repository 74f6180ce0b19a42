#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace velmora::test {

/// A page of a PDF file as pdftotext reads it. Lengths are in twips.
struct PdfPage
{
    QSizeF size;
    QStringList words; ///< In the order in which they were drawn.
    QRectF inked;      ///< Around all the words.
};

QList<PdfPage> readPdf(const QString &path);

/// Has LibreOffice convert the documents to `format` ("pdf", "txt:Text (encoded):UTF8"), each into a file of the same
/// name in `folder`. Returns what went wrong, with all that LibreOffice said, or an empty text.
///
/// One conversion runs at a time on the machine, each with a profile of its own made for it: two first starts at once
/// can crash LibreOffice, and the first start on a new machine takes its time.
QString convertWithLibreOffice(const QStringList &documents, const QString &format, const QString &folder);

} // namespace velmora::test
