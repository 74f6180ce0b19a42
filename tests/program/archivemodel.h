#pragma once

#include <QStringList>

#include <list>
#include <map>

namespace velmora::test {

struct IgnoringCase
{
    bool operator()(const QString &a, const QString &b) const { return a.compare(b, Qt::CaseInsensitive) < 0; }
};

/// A row's values by column, written as an Italian user types them.
using Row = std::map<QString, QString, IgnoringCase>;

double numberIn(const Row &row, const QString &column);
/// The product of some columns, to the cent.
qint64 centsOf(const Row &row, const QStringList &factors);
QString typedAmount(qint64 cents);

/// The content of an archive, held in memory and changed by hand to say what the real one must hold. It shares no
/// rule with the program.
class ArchiveModel
{
public:
    explicit ArchiveModel(const QString &archivePath);

    /// Those that have the given values, in the order of their insertion.
    QList<Row *> rows(const QString &table, const Row &where = {});
    /// The first of them, which is added if there is none.
    Row &row(const QString &table, const Row &where);
    void add(const QString &table, Row row) { m_tables[table].push_back(std::move(row)); }
    /// Takes along the rows that belong to it.
    void remove(const QString &table, const Row *row);
    void removeAll(const QString &table, const Row &where);
    void removeCostLines(const QString &action);

    /// In cents, from the action's factors and amounts; no stored total counts.
    qint64 actionTotal(const QString &action);

    /// What the user would find changed in `stored`. Null, empty, 0 and a box's default are all the same to a user.
    QStringList differences(const ArchiveModel &stored) const;
    QStringList orphans() const;
    /// Every value, exactly, that belongs to any project but this one.
    QStringList otherProjects(const QString &project) const;

private:
    QString projectOf(const QString &table, const Row &row) const;
    std::map<QString, QString> entries() const;

    std::map<QString, std::list<Row>> m_tables;
};

} // namespace velmora::test
