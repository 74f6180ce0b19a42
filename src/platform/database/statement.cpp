/*
 * Carries values between the program and SQLite, and turns the engine's failures into errors
 * worded for the user. A statement is compiled once and can be run repeatedly: each run binds its
 * parameters, steps through the rows while the reader picks values from the current one, and then
 * resets. Result codes of preparing, binding and stepping all pass through one check, which
 * throws.
 */
#include "platform/database/statement.h"

#include "platform/database/databaseerror.h"
#include "platform/system/files.h"

#include <QScopeGuard>

#include <sqlite3.h>

namespace velmora {

namespace {

// Midnight counts as "no time": 5 March 2024 is stored as "2024-03-05", and with half past two in
// the afternoon as "2024-03-05 14:30:00". In this form texts sort by date.
QString storedForm(const QDateTime &date)
{
    return date.toString(date.time() == QTime(0, 0) ? "yyyy-MM-dd" : "yyyy-MM-dd HH:mm:ss");
}

QString meaningOf(int code)
{
    switch (code) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return "L'archivio è bloccato da un altro programma";
    case SQLITE_READONLY:
        return "L'archivio è di sola lettura";
    case SQLITE_FULL:
        return "Impossibile scrivere l'archivio: spazio su disco esaurito";
    case SQLITE_IOERR:
        return "Impossibile leggere o scrivere l'archivio";
    case SQLITE_CORRUPT:
        return "L'archivio è danneggiato";
    case SQLITE_NOTADB:
        return "Il file non è un archivio";
    case SQLITE_CANTOPEN:
        return "Impossibile aprire l'archivio";
    default:
        return "Operazione sull'archivio non riuscita";
    }
}

} // namespace

void throwEngineError(int code, const QString &engineText, int systemError)
{
    // The engine calls it read-only, and so would every later save: the user has to know where it went instead.
    if (code == SQLITE_READONLY_DBMOVED) {
        throw DatabaseError(SQLITE_READONLY, "L'archivio non c'è più: è stato eliminato o spostato mentre era aperto");
    }
    // An extended code carries the primary one in its low byte: SQLITE_BUSY_SNAPSHOT, 517, becomes
    // SQLITE_BUSY, 5. The moved file must be caught before this, or it would pass for plain
    // SQLITE_READONLY.
    code &= 0xff;
    QString meaning = meaningOf(code);
    if (systemError != 0 && (code == SQLITE_IOERR || code == SQLITE_CANTOPEN))
        meaning += ": " + files::reasonFor(systemError);
    // A full disk is reported as ENOSPC whatever systemError holds, even 0.
    throw DatabaseError(code, QString("%1 (%2)").arg(meaning, engineText), code == SQLITE_FULL ? ENOSPC : systemError);
}

Statement::Statement(sqlite3 *connection, const QString &sql)
    : m_connection(connection)
{
    // When this throws, the destructor does not run, but SQLite leaves no handle behind after a
    // failed prepare.
    check(sqlite3_prepare_v2(connection, sql.toUtf8().constData(), -1, &m_handle, nullptr));
}

Statement::~Statement()
{
    sqlite3_finalize(m_handle);
}

void Statement::run(const std::vector<Value> &parameters, const RowReader &readRow)
{
    // Set up before binding, so that a failed bind or a throwing readRow also resets the
    // statement. Clearing the bindings keeps a later run with fewer parameters from seeing old
    // values: they are null.
    const auto reset = qScopeGuard([this] {
        sqlite3_reset(m_handle);
        sqlite3_clear_bindings(m_handle);
    });
    int index = 0;
    for (const Value &parameter : parameters)
        bind(++index, parameter);

    int code = SQLITE_OK;
    while ((code = sqlite3_step(m_handle)) == SQLITE_ROW) {
        if (readRow)
            readRow(*this);
    }
    check(code);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_handle);
}

Value Statement::value(int column) const
{
    switch (sqlite3_column_type(m_handle, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return qint64(sqlite3_column_int64(m_handle, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_handle, column);
    default:
        // Blobs are read as text too. The text has to be fetched before its size, because fetching
        // may convert it to UTF-8 and change the byte count.
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_handle, column));
        return QString::fromUtf8(text, sqlite3_column_bytes(m_handle, column));
    }
}

Value Statement::value(int column, ColumnType type) const
{
    Value stored = value(column);
    // The stored number is kept as it is, so a 1 written by another program stays 1 and does not
    // become -1.
    if (type == ColumnType::YesNo && !stored.isNull())
        return Value::YesNo{stored.integer()};
    if (type == ColumnType::Date) {
        const QString text = stored.text();
        const QDate date = QDate::fromString(text.left(10), Qt::ISODate);
        // With "2024-03-05" nothing is left from character 11 on, and QDateTime takes midnight for
        // the invalid time. A text that is no ISO date is returned unchanged.
        if (date.isValid())
            return QDateTime(date, QTime::fromString(text.mid(11), Qt::ISODate), Qt::UTC);
    }
    return stored;
}

void Statement::bind(int index, const Value &value)
{
    const Value::Data &data = value.data();
    if (value.isNull()) {
        check(sqlite3_bind_null(m_handle, index));
    } else if (value.isYesNo() || std::holds_alternative<qint64>(data)) {
        check(sqlite3_bind_int64(m_handle, index, value.integer()));
    } else if (const auto *real = std::get_if<double>(&data)) {
        check(sqlite3_bind_double(m_handle, index, *real));
    } else {
        const auto *date = std::get_if<QDateTime>(&data);
        const QByteArray text = (date ? storedForm(*date) : value.text()).toUtf8();
        // The bytes die with this block, before the statement is stepped, so SQLite has to make
        // its own copy.
        check(sqlite3_bind_text64(m_handle, index, text.constData(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    }
}

void Statement::check(int code) const
{
    // The code only decides whether to throw. The details come from the connection, so no other
    // call on it may come in between.
    if (code != SQLITE_OK && code != SQLITE_DONE)
        throwEngineError(sqlite3_extended_errcode(m_connection), QString::fromUtf8(sqlite3_errmsg(m_connection)),
            sqlite3_system_errno(m_connection));
}

} // namespace velmora
