#pragma once

#include "platform/system/error.h"

namespace velmora {

/// A failure of the database engine, with the engine's own number and description.
class DatabaseError : public Error
{
public:
    DatabaseError(int number, const QString &description, int systemError = 0)
        : Error(description, systemError)
        , m_number(number)
    {}

    int number() const { return m_number; }

private:
    int m_number;
};

/// A value that the type of its column cannot hold.
class ConversionError : public Error
{
public:
    using Error::Error;
};

} // namespace velmora
