#pragma once

#include <QList>
#include <QRectF>
#include <QString>

namespace velmora::test {

/// A page of a PDF file as pdftotext reads it. Lengths are in twips.
struct PdfPage
{
    QSizeF size;
    QStringList words; ///< In the order in which they were drawn.
    QRectF inked;      ///< Around all the words.
};

QList<PdfPage> readPdf(const QString &path);

} // namespace velmora::test
