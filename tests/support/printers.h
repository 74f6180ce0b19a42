/*
 * Makes GoogleTest show a QString as quoted text in failure messages.
 */
#pragma once

#include <QString>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *stream)
{
    *stream << '"' << text.toStdString() << '"';
}
