#pragma once

#include "platform/richtext/document.h"

class QPrinter;

namespace velmora::richtext {

/// Prints the whole document on the printer's paper, in the copies that it is set to. The margins are in twips from
/// the edges of the paper. Throws an Error when that fails; a PDF file is written whole or not at all.
void StampaDocumentoRTF(QPrinter &printer, const Document &document, const QMargins &margins);

} // namespace velmora::richtext
