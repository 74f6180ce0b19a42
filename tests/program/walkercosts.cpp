// What the walker does to the actions and their costs, and the totals that must follow.
#include "program/walker.h"

#include "frame/finestre.h"
#include "platform/controls/grid.h"
#include "platform/controls/listbox.h"
#include "platform/richtext/rtfreader.h"

#include <QRegularExpression>

namespace velmora::test {

using namespace finestre;

// One grid of an action's cost sheet and where its lines are stored. With fixedLine at -1 each
// line is a row of its own in the table. With 1, 2 or 3 the grid line at that index is a set of
// columns in the action's single SpeseSez3 row.
struct Walker::CostGrid
{
    QString name;
    QString table;
    // Value of the Tipo column that keeps apart grids sharing a table. Empty where the table is
    // not divided, and then no Tipo is written.
    QString type;
    /// The factors of a line, by their column in the grid.
    std::map<int, QString> factors;
    /// For a line that is kept in the action's own row.
    int fixedLine = -1;
};

namespace {

// Formats by the default locale with two decimals, so both sides of a comparison have the same
// form. Under an Italian locale 123456 cents give "1.234,56".
QString shownAmount(qint64 cents)
{
    return QLocale().toString(double(cents) / 100, 'f', 2);
}

} // namespace

void Walker::tickActionType()
{
    // The boxes count from 0 and the types from 1, so type 4 is "Check3(3)".
    const int type = anyOf(std::array{1, 4, 10, 11, 18});
    const QString box = QString("Check3(%1)").arg(type - 1);
    // A toggle waits in m_toggledTypes until saveActionTypes. The box must therefore show ticked
    // when exactly one holds: the type has a stored key, or a toggle is waiting.
    const bool ticked = actions().contains(type) != m_toggledTypes.contains(type);
    require(m_session.isChecked(box) == ticked, box + " shows the wrong state");
    // Seldom, or no sheet would live long enough to grow.
    if (ticked && chance(60))
        return;
    note("click " + box);
    m_session.click(box);
    // A second click on the same box takes the waiting toggle back, so saving will leave that type
    // untouched.
    if (!m_toggledTypes.erase(type))
        m_toggledTypes.insert(type);
}

void Walker::saveActionTypes()
{
    // The exchange empties the set, so later ticks are again judged against the stored keys alone.
    for (const int type : std::exchange(m_toggledTypes, {})) {
        // A reference into the model's row: assigning to it below changes the project's Azione
        // column itself.
        QString &key = m_model.row("Azioni", {{"Id", m_project}})[QString("Azione%1").arg(type)];
        if (key.toInt() > 0) {
            // Blanks the column and hands its former key to the removal in one step, so no column
            // is left naming an action that is gone.
            m_model.removeAll("SpeseSez3", {{"IdSez3", std::exchange(key, {})}});
        } else {
            // The counter only goes up here, so unticking a type and ticking it again gives the
            // action a new key.
            key = QString::number(++m_lastActionKey);
            m_model.add("SpeseSez3", {{"Id", m_project}, {"IdSez3", key}});
        }
    }
}

/// The project's action keys by type.
std::map<int, QString> Walker::actions()
{
    std::map<int, QString> keys;
    // The type is the number after the six letters of "Azione": "Azione10" gives 10. Blank, zero
    // and non-numeric keys mean that the type is not chosen, and are left out.
    for (const auto &[column, key] : m_model.row("Azioni", {{"Id", m_project}})) {
        if (column.startsWith("Azione") && key.toInt() > 0)
            keys[column.mid(6).toInt()] = key;
    }
    return keys;
}

void Walker::useActionLists()
{
    // With no action there is nothing to open or delete, so the walk can only go back.
    if (actions().empty())
        return move("Indietro", [this] { m_session.back(); });

    // Often the last one opened, whose sheet the window still holds.
    const bool again =
        !m_model.rows("SpeseSez3", {{"Id", m_project}, {"IdSez3", m_openAction}}).isEmpty() && chance(50);
    // The last opened key is reused only while the model still holds that action, as its type may
    // have been unticked since.
    const QString key = again ? m_openAction : anyOf(actions()).second;
    const QList<ListBox *> lists = window()->findChildren<ListBox *>();
    // Relies on each action of the project having a row in one of the window's lists, whichever it
    // is.
    const ListBox *list = *std::ranges::find_if(lists, [&](ListBox *l) { return l->rowOf(key.toInt()) >= 0; });
    const int row = list->rowOf(key.toInt());

    if (chance(again ? 50 : 80)) {
        // Set before the move, because checkTotals looks up the sheet's total by m_openAction.
        m_openAction = key;
        move("open action " + key, [&] { m_session.doubleClick(list->objectName(), row); });
        return;
    }
    // The buttons below act on the selected row, so the selection has to come first.
    m_session.choose(list->objectName(), row);
    if (chance(again ? 20 : 60)) {
        m_openAction = key;
        move("general total from action " + key, [this] { m_session.click("ButTotaleGenerale"); });
    } else {
        note("Elimina valori azione " + key);
        // The answer must be waiting before the click that brings the question up.
        m_session.expectMessage("Vuoi eseguire la cancellazione?");
        m_session.click("EliminaValoriSez4");
        // The action itself stays in the model and in its list. This branch doesn't go through
        // move, so it calls the check itself.
        m_model.removeCostLines(key);
        check();
    }
}

void Walker::enterCost()
{
    // Built at the first call and shared by later ones, as the table of grids never changes.
    static const std::vector<CostGrid> grids = [] {
        std::vector<CostGrid> all = {
            {"VSFlexGrid1", "SpeseSez3", {}, {{1, "OccupatiN"}, {2, "OccupatiImporto"}, {3, "OccupatiOre"}}, 1},
            {"VSFlexGrid8", "SpeseSez3", {}, {{2, "FadN"}, {3, "FadOre"}, {4, "FadImporto"}}, 2},
            {"VSFlexGrid4", "SpeseSez3", {}, {{2, "AltroN"}, {3, "AltroOre"}, {4, "AltroImporto"}}, 3},
            {"VSFlexGrid9", "AttrezzatureMateriale", "0", {{1, "NumeroUnita"}, {3, "Durata"}, {4, "Costo"}}},
            {"VSFlexGrid13(1)", "MaterialiServizi", "1", {{1, "Costo"}}},
            {"VSFlexGrid6", "SpeseRisorse", {}, {{2, "NSogg"}, {3, "OreGG"}, {4, "Costo"}}},
        };
        // Adds one grid for each index from first to last, the index serving as Tipo too:
        // VSFlexGrid10(2) holds the AttrezzatureMateriale rows with Tipo "2". That family starts
        // at 1 because VSFlexGrid9 has Tipo "0" of the same table.
        const auto family = [&](const char *name, const char *table, int first, int last,
                                const std::map<int, QString> &factors) {
            for (int type = first; type <= last; ++type)
                all.push_back({QString("%1(%2)").arg(name).arg(type), table, QString::number(type), factors});
        };
        family("VSFlexGrid10", "AttrezzatureMateriale", 1, 3, {{1, "NumeroUnita"}, {3, "Costo"}});
        family("VSFlexGrid2", "SpeseRaggiungimento", 0, 2, {{0, "Importo"}, {1, "NAllievi"}, {2, "NViaggi"}});
        family("VSFlexGrid14", "SpeseStages", 0, 1, {{0, "Importo"}, {1, "NPersone"}, {2, "NViaggi"}});
        family("VSFlexGrid7", "SpeseViaggioDocenti", 0, 5, {{0, "Importo"}, {1, "NPersone"}, {2, "NViaggi"}});
        return all;
    }();

    // Only grids that can be used at this moment are candidates. When there are none, the walker
    // may ask for other actions instead, or do nothing in this turn.
    std::vector<CostGrid> usable;
    std::ranges::copy_if(
        grids, std::back_inserter(usable), [this](const CostGrid &grid) { return isUsable(grid.name); });
    if (!usable.empty())
        enterCostLine(anyOf(usable));
    else if (isUsable("Command3") && chance(50))
        move("Seleziona altre Azioni", [this] { m_session.click("Command3"); });
}

void Walker::enterCostLine(const CostGrid &grid)
{
    // Types the factors of one line from left to right and records each in the model's row. A
    // factor at zero is always typed, so a new line gets all of its factors, while one that has a
    // value is changed only now and then.
    const auto fill = [&](int shownRow, Row &line) {
        QStringList factors;
        for (const auto &[column, name] : grid.factors) {
            // Prices are told from counts by the column's name: FadImporto and Costo are prices,
            // FadN and FadOre are counts. Only prices may turn negative.
            const bool price = name.endsWith("Importo") || name == u"Costo";
            if (numberIn(line, name) == 0 || chance(40)) {
                const QString sign = price && chance(10) ? "-" : "";
                line[name] = enterCell(grid.name, shownRow, column, sign + (price ? newAmount() : newCount()));
            }
            factors << name;
        }
        // Lines with a row of their own store a Totale when they have several factors.
        // VSFlexGrid13(1) has Costo alone and so gets none.
        if (grid.fixedLine < 0 && factors.size() > 1)
            line["Totale"] = typedAmount(centsOf(line, factors));
    };

    Row link = {{"IdSez3", m_openAction}};
    // The fixed lines are always there, so the matching of shown and stored lines below does not
    // concern them.
    if (grid.fixedLine >= 0)
        return fill(grid.fixedLine, m_model.row(grid.table, link));
    if (!grid.type.isEmpty())
        link["Tipo"] = grid.type;

    // A line that costs nothing stays on screen for a while, but is not stored.
    const auto *view = m_session.find<Grid>(grid.name);
    // enterCell may have left a cell open. Focus inside the grid but not on the grid itself means
    // just that, and Return commits the cell before the rows are counted.
    if (view->isAncestorOf(view->window()->focusWidget()) && !view->hasFocus())
        m_session.press(Qt::Key_Return);
    // Translates the position of a stored line into its row on screen, leaving out rows whose last
    // column is zero. With totals of 10, 0 and 20 it holds 0 and 2, so the second stored line is
    // screen row 2.
    QList<int> shownRows;
    for (int row = 0; row < view->rowCount(); ++row) {
        if (QLocale().toDouble(view->rows()[row].last()) != 0)
            shownRows << row;
    }
    const QList<Row *> lines = m_model.rows(grid.table, link);
    requireEqual(
        QString::number(shownRows.size()), QString::number(lines.size()), "The number of lines of " + grid.name);

    // One choice more than there are lines: the extra one stands for a new line, typed into the
    // grid's last row.
    const int line = below(lines.size() + 1);
    if (line == lines.size()) {
        // The link already carries the action's key and Tipo. The fill adds the factors to it, and
        // it then becomes the new stored row.
        fill(view->rowCount() - 1, link);
        m_model.add(grid.table, link);
    } else if (chance(70)) {
        fill(shownRows[line], *lines[line]);
    } else {
        // A factor of 0 takes the line out of the grid.
        enterCell(grid.name, shownRows[line], anyOf(grid.factors).first, "0", "0");
        // Matches the program, which does not store a line that costs nothing.
        m_model.remove(grid.table, lines[line]);
    }
}

void Walker::enterAttachment()
{
    const Row link = {{"Id", m_project}};
    const int line = below(m_model.rows("ElencoAllegati", link).size() + 1);
    // A new attachment gets its row first, so that the lookup below finds it at the same index as
    // the line in the grid.
    if (line == m_model.rows("ElencoAllegati", link).size())
        m_model.add("ElencoAllegati", link);
    Row &attachment = *m_model.rows("ElencoAllegati", link)[line];
    attachment["NumeroAllegato"] = enterCell("VSFlexGrid3", line, 0, newCount());
    attachment["Descrizione"] = enterCell("VSFlexGrid3", line, 1, newText());
}

qint64 Walker::generalTotal()
{
    qint64 total = 0;
    // Sums the actions of the current project only.
    for (const auto &[type, key] : actions())
        total += m_model.actionTotal(key);
    return total;
}

void Walker::checkTotals(ArchiveModel &stored)
{
    // Compares what the program wrote with what the model works out, for every action in the
    // archive and on any page. The checks further down depend on the page in front.
    for (const Row *action : stored.rows("SpeseSez3")) {
        requireEqual(shownAmount(centsOf(*action, {"vocispesa"})),
            shownAmount(m_model.actionTotal(action->at("IdSez3"))),
            "The stored total of action " + action->at("IdSez3"));
    }

    if (isAt(Sezione4, 0)) {
        // The actions are spread over several lists. Collecting them by key lets each be found
        // without knowing its list.
        std::map<QString, QString> listed;
        for (const ListBox *list : window()->findChildren<ListBox *>()) {
            for (int row = 0; row < list->count(); ++row)
                listed[QString::number(list->keyAt(row))] = list->item(row)->text();
        }
        require(listed.size() == actions().size(), "The lists do not hold the project's actions");
        for (const auto &[type, key] : actions()) {
            const qint64 total = m_model.actionTotal(key);
            const QString &text = listed[key];
            // The text after the marker is the amount, as in "Corso ->Tot €. 12,00". An action
            // whose total is zero or below must show no amount at all.
            requireEqual(text.section(" ->Tot €. ", 1), total > 0 ? shownAmount(total) : "", "The total of " + text);
            const QString description = stored.row("SpeseSez3", {{"IdSez3", key}})["DescrizioneAzione"];
            // An action that still has the placeholder description may be listed under another
            // text. Any other must begin with its stored description.
            require(description == u"Azione da definire" || text.startsWith(description), text + " is " + description);
        }
    } else if (isAt(Sezione4, 9)) {
        requireEqual(m_session.text("Text26"), shownAmount(m_model.actionTotal(m_openAction)), "The sheet's total");
    } else if (isAt(Sezione4, 10)) {
        requireEqual(m_session.text("Text22"), shownAmount(generalTotal()), "The general total");
    }
}

void Walker::checkPrintedTotals()
{
    const QString text = richtext::readRtfFile(m_session.programFolder() + "/Progetto" + m_project + ".rtf").text();
    // Captures the amount up to the carriage return that ends the paragraph.
    static const QRegularExpression total("TOTALE (?:AZIONE|GENERALE)\t€ ([^\r]*)");
    QStringList printed;
    for (const QRegularExpressionMatch &match : total.globalMatch(text))
        printed << match.captured(1);

    QStringList expected;
    // The order counts: the actions by ascending type, as the map yields them, then the general
    // total. Comparing the joined lists also catches a total that is missing, extra or out of
    // place.
    for (const auto &[type, key] : actions())
        expected << shownAmount(m_model.actionTotal(key));
    expected << shownAmount(generalTotal());
    requireEqual(printed.join(' '), expected.join(' '), "The list of printed totals");
}

} // namespace velmora::test
