#pragma once

#include "support/session.h"

#include <QPageSize>

/// Answers to Qt's own page set-up and printer dialogs.
namespace velmora::test {

/// Accepts the page set-up, with the margins that it proposes or with these, in millimetres.
void expectPageSetUp(Session &session, std::optional<QMarginsF> margins = {});

/// Accepts the printer dialog, choosing a PDF file.
void expectPrinterChoice(Session &session, const QString &pdfPath, int copies = 1);

/// Accepts the print set-up that follows the printer dialog.
void expectPaperChoice(Session &session, QPageSize::PageSizeId paper = QPageSize::A4);

} // namespace velmora::test
