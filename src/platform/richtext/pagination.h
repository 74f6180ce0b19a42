#pragma once

#include "platform/richtext/document.h"
#include "platform/richtext/page.h"
#include "platform/richtext/typeface.h"

namespace velmora::richtext {

/// Lays a document out on the paper of `setup`, alike for screen and printer. There is at least one page, and only an
/// empty document gives an empty one. Between margins narrower than the document's own, indents and tab stops shrink
/// in proportion. Throws an Error when the margins leave no room for the text.
std::vector<Page> paginate(const Document &document, const PageSetup &setup);

/// Where a table's cell overruns the next tab stop, a word processor pushes the rest of the row under the wrong
/// headings. This writes the break that paginate() would make into the document, as a paragraph of its own.
Document withRowsInColumns(Document document, Typefaces &typefaces);

} // namespace velmora::richtext
