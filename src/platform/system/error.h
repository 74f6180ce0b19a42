#pragma once

#include <QString>

#include <stdexcept>

namespace velmora {

/// A failure that the user is told about. The description is the text of the message box.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString &description)
        : std::runtime_error(description.toStdString())
    {}

    QString description() const { return QString::fromUtf8(what()); }
};

} // namespace velmora
