#pragma once

#include "platform/richtext/document.h"

#include <QByteArrayView>

namespace velmora::richtext {

/// Skips the groups and control words that it does not know, and throws an Error for malformed RTF.
Document readRtf(QByteArrayView rtf);

/// The Error that it throws names the file.
Document readRtfFile(const QString &path);

} // namespace velmora::richtext
