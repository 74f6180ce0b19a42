/*
 * Reads the known tables of an archive into lists of text rows, lets a test change them by hand,
 * and tells where another archive read in the same way departs from the result. The static map of
 * tables, with their parents and link columns, steers the cascade of a removal, the climb from a
 * row to its project and the choice of the cost tables. The rows live in std::list, so the
 * pointers handed out stay valid until their own row is removed.
 */
#include "program/archivemodel.h"

#include "platform/database/database.h"

#include <QLocale>

#include <cmath>

namespace velmora::test {

namespace {

// A table without a parent is the root, whose rows are the projects. Members left out in the map
// below are empty, and a table without factors holds no cost lines.
struct Table
{
    /// The row belongs to the one of `parent` that has the same value in `link`.
    QString parent;
    QString link;
    /// With the link, tells the rows apart; those that it does not are told by their order.
    QString key;
    /// Of a cost line.
    QStringList factors;
};

// AttrezzatureModuli hangs two steps below the project, by way of ProgrammaDidattico, and so do
// the cost tables by way of SpeseSez3.
const std::map<QString, Table> tables = {
    {"Principale", {{}, "Id"}},
    {"Secondario", {"Principale", "Id"}},
    {"ATS", {"Principale", "Id", "Progressivo"}},
    {"Committenti", {"Principale", "Id", "IdAzienda"}},
    {"Consorzi", {"Principale", "Id", "Idconsorzio"}},
    {"DestinatariIntervento", {"Principale", "Id"}},
    {"ProgrammaDidattico", {"Principale", "Id", "IDModulo"}},
    {"AttrezzatureModuli", {"ProgrammaDidattico", "IDModulo"}},
    {"ProgrammaAzione", {"Principale", "Id", "IDAzione"}},
    {"TerziDelegati", {"Principale", "Id", "tipo"}},
    {"Azioni", {"Principale", "Id"}},
    {"ElencoAllegati", {"Principale", "Id"}},
    {"SpeseSez3", {"Principale", "Id", "IdSez3"}},
    {"AttrezzatureMateriale", {"SpeseSez3", "IdSez3", "Tipo", {"NumeroUnita", "Costo"}}},
    {"MaterialiServizi", {"SpeseSez3", "IdSez3", "Tipo", {"Costo"}}},
    {"SpeseRaggiungimento", {"SpeseSez3", "IdSez3", "Tipo", {"Importo", "NAllievi", "NViaggi"}}},
    {"SpeseRisorse", {"SpeseSez3", "IdSez3", {}, {"NSogg", "OreGG", "Costo"}}},
    {"SpeseStages", {"SpeseSez3", "IdSez3", "Tipo", {"Importo", "NPersone", "NViaggi"}}},
    {"SpeseViaggioDocenti", {"SpeseSez3", "IdSez3", "Tipo", {"Importo", "NPersone", "NViaggi"}}},
};

/// The terms of an action's total that stand in its own row, the selection aside.
const QStringList fixedCosts = QString(
    "DiscoccupatiN*DisoccupatiImporto*DisoccupatiOre OccupatiN*OccupatiImporto*OccupatiOre "
    "SostRedditoN*SostRedditoImporto*SostRedditoMesi BorsaForN*BorsaForImporto*BorsaForMesi "
    "IncOccupazioneN*IncOccupazioneImporto*IncOccupazioneOre VaucherN*VaucherImporto*VaucherOre "
    "ProgettazioneN*ProgettazioneOre*ProgettazioneImporto DispenseN*DispenseOre*DispenseImporto FadN*FadOre*FadImporto "
    "AmministrazioneN*AmministrazioneOre*AmministrazioneImporto SegreteriaN*SegreteriaOre*SegreteriaImporto "
    "AusiliarioN*AusiliarioOre*AusiliarioImporto AltroN*AltroOre*AltroImporto INAIL AssItinere RimborsoStageOspitante "
    "Pubblicita Gettone Trasferta Immobili Manutenzione Riscaldamento Energia Telefono Posta Cancelleria Perizie "
    "Assicurazioni Oneri Notarili Fidejussioni SpeseATS")
                                   .split(' ');

/// What the program writes of its own accord.
const QStringList notTyped = {"UltimaModifica", "TotaleGenerale", "vocispesa", "DescrizioneAzione", "consorzio"};

QString valueIn(const Row &row, const QString &column)
{
    const auto found = row.find(column);
    return found == row.end() ? QString() : found->second;
}

// The text is compared exactly: '0,00' is blank but '0,0' is not. A 2 is blank only where the
// column's name ends in capital IE.
bool isBlank(const QString &column, const QString &value)
{
    return value.isEmpty() || value == u"0" || value == u"0,00" || value == u"1900-01-01"
        || (column.endsWith(u"IE") && value == u"2");
}

} // namespace

// Reads by the default locale. Empty or unreadable text gives 0, which brings a product with a
// missing factor to nothing.
double numberIn(const Row &row, const QString &column)
{
    // Also an amount kept as it is shown, with its thousands separated.
    return QLocale().toDouble(valueIn(row, column));
}

qint64 centsOf(const Row &row, const QStringList &factors)
{
    // Starting at 100 gives cents and leaves a single rounding for the end. The factor 1,005 alone
    // makes 100.49999999999999, which the nudge lifts past the half, so the result is 101 and not
    // 100.
    double product = 100;
    for (const QString &factor : factors)
        product *= numberIn(row, factor);
    // The nudge keeps half a cent from falling short in binary.
    return std::llround(product * (1 + 1e-14));
}

QString typedAmount(qint64 cents)
{
    return QString::number(double(cents) / 100, 'g', 15).replace('.', ',');
}

ArchiveModel::ArchiveModel(const QString &archivePath)
{
    Database archive(archivePath);
    for (const auto &[name, table] : tables) {
        // The names come in the order of the columns in SELECT *, so the same index fits both.
        const auto columns = archive.query("SELECT name FROM pragma_table_info(?)", {name});
        std::list<Row> &rows = m_tables[name];
        for (const auto &values : archive.query("SELECT * FROM " + name + " ORDER BY rowid")) {
            Row &row = rows.emplace_back();
            for (size_t i = 0; i < values.size(); ++i) {
                if (!values[i].isNull())
                    row[columns[i].front().text()] = values[i].text();
            }
        }
    }
}

QList<Row *> ArchiveModel::rows(const QString &table, const Row &where)
{
    // Values must match as text, so '1' does not find '01'. An empty `where` takes all the rows,
    // and a wanted empty value also finds a null.
    QList<Row *> found;
    for (Row &row : m_tables.at(table)) {
        if (std::ranges::all_of(where, [&](const auto &wanted) { return valueIn(row, wanted.first) == wanted.second; }))
            found << &row;
    }
    return found;
}

Row &ArchiveModel::row(const QString &table, const Row &where)
{
    const QList<Row *> found = rows(table, where);
    return found.isEmpty() ? m_tables.at(table).emplace_back(where) : *found.first();
}

void ArchiveModel::remove(const QString &table, const Row *row)
{
    // The dependent rows go first, because their link is read from `row`, which the last statement
    // destroys. A link column missing from the row makes at() throw.
    for (const auto &[name, child] : tables) {
        if (child.parent == table)
            removeAll(name, {{child.link, row->at(child.link)}});
    }
    // By address, so that another row with the same values stays.
    m_tables.at(table).remove_if([row](const Row &other) { return &other == row; });
}

void ArchiveModel::removeAll(const QString &table, const Row &where)
{
    // The pointers are gathered before the first removal, and no table descends from itself, so
    // the cascade cannot take a row still to come.
    for (const Row *row : rows(table, where))
        remove(table, row);
}

void ArchiveModel::removeCostLines(const QString &action)
{
    for (const auto &[name, table] : tables) {
        if (!table.factors.isEmpty())
            removeAll(name, {{"IdSez3", action}});
    }
}

qint64 ArchiveModel::actionTotal(const QString &action)
{
    const Row &own = row("SpeseSez3", {{"IdSez3", action}});
    // Without number and hours the amount counts by itself: 500 alone gives 50000 cents, while 2,
    // 0 and 500 give 0.
    const bool lumpSum = numberIn(own, "SelezioneN") == 0 && numberIn(own, "SelezioneOre") == 0;
    qint64 total =
        lumpSum ? centsOf(own, {"SelezioneImporto"}) : centsOf(own, {"SelezioneN", "SelezioneOre", "SelezioneImporto"});
    for (const QString &term : fixedCosts)
        total += centsOf(own, term.split('*'));

    for (const auto &[name, table] : tables) {
        if (table.factors.isEmpty())
            continue;
        for (const Row *line : rows(name, {{"IdSez3", action}})) {
            // Tipo 0 is also multiplied by Durata: 3 units at 10 with a Durata of 4 make 12000
            // cents, and 3000 under another Tipo. A row of this table must have a Tipo, or at()
            // throws.
            const bool byTheHour = name == u"AttrezzatureMateriale" && line->at("Tipo") == u"0";
            total += centsOf(*line, byTheHour ? table.factors + QStringList{"Durata"} : table.factors);
        }
    }
    return total;
}

std::map<QString, QString> ArchiveModel::entries() const
{
    std::map<QString, QString> entries;
    for (const auto &[name, table] : tables) {
        std::map<QString, int> seen;
        for (const Row &row : m_tables.at(name)) {
            // Gives places such as 'SpeseStages 7/1 #2 importo': link 7, key 1, second row of that
            // group. Counting by group keeps a row of another key from shifting the numbers.
            const QString group = name + ' ' + valueIn(row, table.link) + '/' + valueIn(row, table.key);
            const QString place = group + " #" + QString::number(++seen[group]) + ' ';
            for (const auto &[column, value] : row) {
                const bool names = column.compare(table.link, Qt::CaseInsensitive) == 0
                    || column.compare(table.key, Qt::CaseInsensitive) == 0;
                if (!names && !isBlank(column, value) && !notTyped.contains(column))
                    entries[place + column.toLower()] = value;
            }
        }
    }
    return entries;
}

QStringList ArchiveModel::differences(const ArchiveModel &stored) const
{
    // A place found on one side only leaves the other half empty. As entries() drops blanks, that
    // always shows as a difference.
    std::map<QString, std::pair<QString, QString>> both;
    for (const auto &[place, value] : entries())
        both[place].first = value;
    for (const auto &[place, value] : stored.entries())
        both[place].second = value;

    QStringList differences;
    for (const auto &[place, values] : both) {
        if (values.first != values.second)
            differences << QString("%1 holds '%2' and not '%3'").arg(place, values.second, values.first);
    }
    return differences;
}

/// Empty for an orphan.
QString ArchiveModel::projectOf(const QString &table, const Row &row) const
{
    const Table &description = tables.at(table);
    if (description.parent.isEmpty())
        return row.at("Id");
    for (const Row &parent : m_tables.at(description.parent)) {
        if (parent.at(description.link) == valueIn(row, description.link))
            return projectOf(description.parent, parent);
    }
    return {};
}

QStringList ArchiveModel::orphans() const
{
    QStringList orphans;
    for (const auto &[name, rows] : m_tables) {
        for (const Row &row : rows) {
            if (projectOf(name, row).isEmpty())
                orphans << name + ' ' + valueIn(row, tables.at(name).link);
        }
    }
    return orphans;
}

QStringList ArchiveModel::otherProjects(const QString &project) const
{
    QStringList values;
    for (const auto &[name, rows] : m_tables) {
        for (const Row &row : rows) {
            // Orphans have an empty project, so for a given Id their values are listed too, as are
            // the blanks that entries() passes over.
            if (projectOf(name, row) == project)
                continue;
            for (const auto &[column, value] : row)
                values << name + '.' + column + '=' + value;
        }
    }
    return values;
}

} // namespace velmora::test
