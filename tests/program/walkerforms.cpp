// What the walker enters in boxes, options and lists with an editor.
#include "program/walker.h"

#include "frame/finestre.h"
#include "frame/valori.h"
#include "platform/controls/grid.h"
#include "platform/controls/listbox.h"
#include "platform/controls/textbox.h"

#include <QAbstractButton>
#include <QTabBar>

namespace velmora::test {

using namespace finestre;

// One control and the columns it writes, split from a pair in a Fields map.
struct Walker::Field
{
    QString control;
    /// "#" marks a count, "€" an amount and "¤" an amount kept as it is shown. An option gives its values as
    /// "column:value". "+" joins several.
    QString columns;
};

// A list with an editor, and the controls that work on it. Where saveButton is set, edits go into
// a draft until they are saved; where it is empty, they go straight into the model.
struct Walker::Listed
{
    const char *window;
    int page;
    QString list;
    QString table;
    // Column that identifies a row. The list box gives its value for the selected entry.
    QString key;
    QString nameBox;
    QString addButton;
    QString deleteButton;
    /// Companies have none: they are saved with their page.
    QString saveButton;
    /// Asked before changes in the editor would be dropped.
    QString question;
};

namespace {

// The controls of one window that write to one table. The map holds pairs of "control=columns"
// separated by spaces, so neither part may contain a space.
struct Fields
{
    const char *window;
    QString table;
    QString map;
    /// Of its row, beside the project's number.
    Row key;
};

/// Some of every page, and all that two windows have in common. The rest must simply stay as they are.
const std::vector<Fields> fields = {
    {Sezione1, "Principale",
        "Text1(0)=oggetto Text1(8)=Cap Text4=SedeSvolgimento Text1(2)=Cofinanziamento€ Option1(0)=AttivitaFormativa:0 "
        "Option1(1)=AttivitaFormativa:1 Option1(2)=AttivitaFormativa:2 Option4(0)=OperatoreDP:-1+OperatoreDPrivato:0 "
        "Option4(1)=OperatoreDP:0+OperatoreDPrivato:-1 Option5(0)=FiniLucro:-1+NofiniLucro:0"},
    {Sezione1, "Secondario", "Text1(17)=CostoProgetto€"},
    {Sezione2, "Principale",
        "Check4=ATS Text1(0)=Denominazione Text1(29)=RegistroPrefettizio Option1(1)=AmbitoTerritoriale:1 "
        "Text1(41)=Attrezzatureadispo Check2=Attivitaformazione Text1(43)=CorsiALNumA1# Text1(55)=CorsiZALProg1A2 "
        "Text1(80)=IscrittiInizioA1# Check3(0)=OccRealCoerente Text1(85)=RelazioneSintetica Check5=finilucro1"},
    {Sezione2, "Secondario", "Text1(19)=Banca Text1(30)=nUnita1# Text1(36)=rapporto1"},
    {Sezione2, "ATS", "Text1(135)=SedeLegale Text1(121)=Citta1 Text1(123)=Estremi"},
    {Sezione2, "Committenti",
        "Text4(1)=SettoreAp Text4(4)=DescrizioneAttivitasvolte Text4(5)=VFA1¤ Text4(11)=DirA1# Text4(33)=FLScadQual "
        "Text4(38)=OccRealFormazione# Option2(0)=OccRealCoerente:-1 Option2(1)=OccRealCoerente:0 "
        "Text4(42)=RelazioneSintetica"},
    {Sezione2, "Consorzi",
        "Text1(117)=Denominazione Option1(4)=AmbitoTerritoriale:1 Text1(88)=Banca Text1(98)=AttoCostitutivo "
        "Text4(59)=VFA1¤ Text4(66)=DipForm# Text4(69)=FLScadQual Text4(74)=Attrezzatureadispo "
        "Check3(2)=OccMantCoerente Text6=RelazioneSintetica"},
    {Sezione3, "Principale",
        "Text1(7)=AnalisiContesto Text1(10)=ElementiPOP Text7=IndividuazioneUtenti Check1(30)=Autonoma "
        "Text8=AutonomaFonti Check1(25)=Adeguare Text1(14)=Seinterventoadeguare Text1(28)=Normative "
        "Text1(34)=Metodologie Text1(46)=VerificheDocenti"},
    {Sezione3, "Secondario",
        "Text1(35)=OrePrevPratica+OrePratica# Text1(43)=AllieviPrevisti+Allievi# Text1(44)=AllievePreviste+Allieve# "
        "Text1(68)=SedeStage Option1(20)=EsternoCoor:-1 Option1(21)=EsternoCoor:0 Text1(59)=SedeSvolgimento "
        "Text1(123)=RicercaAmbito Check1(28)=DelegaTerzi Text1(102)=TitoloCoor Text1(117)=AttivitaSA"},
    {Sezione3, "DestinatariIntervento",
        "Check1(0)=Destinatario1 Check4(13)=Settore14 Text1(49)=Esperienze Check2(6)=Certificazione7"},
    {Sezione3, "TerziDelegati", "Text1(78)=Motivazione Text1(81)=Costo€", {{"tipo", "1"}}},
    {Sezione3, "TerziDelegati", "Text1(87)=TerziDelegati", {{"tipo", "3"}}},
    {Sezione3, "TerziDelegati", "Text1(100)=Requisiti", {{"tipo", "6"}}},
    {Sezione3, "ProgrammaDidattico",
        "Text5=Titolo Text1(50)=Teoria# Text1(22)=FAD# Text1(55)=Obiettivi Text1(56)=Docenti Text1(58)=Materiali"},
    {Sezione3, "ProgrammaAzione", "Text9=Titolo Text1(6)=DurataOre# Text1(1)=Obiettivi Text1(2)=Attrezzature"},
    {Sezione4, "SpeseSez3",
        "Text1(0)=INAIL€ Text1(4)=SelezioneN# Text1(5)=SelezioneOre# Text1(6)=SelezioneImporto€ Text32=Pubblicita€ "
        "Text1(26)=Gettone€ Text1(12)=Immobili€ Text1(24)=SpeseATS€"},
};

// Compared with a list's table to single out the modules, the only entries with equipment lines
// and a computed number of hours.
const QString modules = "ProgrammaDidattico";
const QString equipmentGrid = "VSFlexGrid1";
const QString groupCode = "Text1(145)";

} // namespace

// The vector lives until the program ends, so the pointers that listOnShow hands out stay valid.
const std::vector<Walker::Listed> &Walker::lists()
{
    static const std::vector<Listed> lists = {
        {Sezione2, 0, "List1", "ATS", "Progressivo", "Text1(136)", "Command4", "Command5"},
        {Sezione2, 4, "List3", "Committenti", "IdAzienda", "Text4(0)", "Command8", "Command3"},
        {Sezione2, 5, "List2", "Consorzi", "Idconsorzio", "Text1(117)", "Command7", "Command6"},
        {Sezione3, 8, "List1", modules, "IDModulo", "Text5", "Command6", "Command5", "Command7",
            "Il modulo è stato modificato"},
        {Sezione3, 11, "List2", "ProgrammaAzione", "IDAzione", "Text9", "Command9", "Command10", "Command8",
            "L'azione è stata modificata"},
    };
    return lists;
}

// Null on a page that has no list with an editor.
const Walker::Listed *Walker::listOnShow() const
{
    const auto found =
        std::ranges::find_if(lists(), [this](const Listed &list) { return isAt(list.window, list.page); });
    return found == lists().end() ? nullptr : &*found;
}

/// Section 3's editors keep their entry while another window is in front.
QString Walker::selectedKey(const Listed &list) const
{
    const QWidget *window = list.window == Sezione3 && m_editors.window ? m_editors.window.data() : this->window();
    // An empty text means that nothing is selected. Callers test for it before they edit, save or
    // delete an entry.
    const std::optional<qint64> key = window->findChild<ListBox *>(list.list)->selectedKey();
    return key ? QString::number(*key) : QString();
}

// Changes one field of the page in front. It may turn some tabs first, then picks among the
// controls usable at that moment, finds the row they write to, and lets enter do the typing.
void Walker::fillField()
{
    const Listed *list = listOnShow();
    const QString key = list ? selectedKey(*list) : QString();
    if (!key.isEmpty() && list->table == modules && chance(40))
        return enterEquipment();

    for (const QTabBar *tabs : window()->findChildren<QTabBar *>()) {
        if (tabs->isVisible() && tabs->isEnabled() && chance(50)) {
            const int tab = below(tabs->count());
            note("tab " + tabs->tabText(tab));
            // A tab bar inside a named control is addressed by the name of that control, otherwise
            // by its own.
            const QString name = tabs->parent()->objectName();
            m_session.showTab(name.isEmpty() ? tabs->objectName() : name, tab);
        }
    }

    std::vector<std::pair<const Fields *, Field>> usable;
    for (const Fields &group : fields) {
        // With no entry selected, the editor's fields have no row to go to. Groups of other tables
        // on the same page remain available.
        if (m_session.currentWindow() != group.window || (list && list->table == group.table && key.isEmpty()))
            continue;
        // "Text1(2)=Cofinanziamento€" is split into the control Text1(2) and the columns
        // "Cofinanziamento€". The mark stays on for enter to read.
        for (const QString &pair : group.map.split(' ')) {
            if (isUsable(pair.section('=', 0, 0)))
                usable.push_back({&group, {pair.section('=', 0, 0), pair.section('=', 1)}});
        }
    }
    if (usable.empty())
        return;

    const auto [group, field] = anyOf(usable);
    const bool listed = list && list->table == group->table;
    // Starts with what sets the group apart, such as tipo "3" in TerziDelegati. The project's
    // number is added, then the entry's key or, in section 4, that of the open action.
    Row where = group->key;
    where["Id"] = m_project;
    if (listed)
        where[list->key] = key;
    else if (group->window == Sezione4)
        where["IdSez3"] = m_openAction;

    Row &row = m_model.row(group->table, where);
    if (listed && !list->saveButton.isEmpty()) {
        Row &draft = m_editors.drafts[list->table].values;
        // Inserting doesn't overwrite columns the draft already has, so earlier unsaved edits
        // survive and only the missing columns come from the stored row.
        draft.insert(row.begin(), row.end());
        enter(field, draft);
        m_editors.edited.insert(list->table);
        // A change to the title alone is tracked apart, because addTo uses the title box for the
        // name of the new entry.
        if (field.columns != u"Titolo")
            m_editors.beyondTitle.insert(list->table);
    } else {
        enter(field, row);
    }
    // The change may have left the group code on show and empty, which would hold up the next
    // step.
    giveGroupCode();
}

/// Also checks that the control still shows what was last entered.
void Walker::enter(const Field &field, Row &row)
{
    const bool count = field.columns.endsWith('#');
    const bool shownAmount = field.columns.endsWith(u'¤');
    const bool amount = shownAmount || field.columns.endsWith(u'€');
    // Takes off the mark, then splits: "OrePrevPratica+OrePratica#" is a count kept in two
    // columns.
    const QStringList columns = field.columns.chopped(count || amount ? 1 : 0).split('+');
    QWidget *control = m_session.find(field.control);

    // An option writes fixed values rather than its own state:
    // "OperatoreDP:-1+OperatoreDPrivato:0" sets both columns, whatever they held before.
    if (field.columns.contains(':')) {
        note("choose " + field.control);
        // The one choice that changes another field: a public body's own employees have no co-financing.
        if (field.columns == u"AttivitaFormativa:2" && row["AttivitaFormativa"] != u"2" && row["OperatoreDP"] == u"-1")
            row["Cofinanziamento"].clear();
        m_session.click(control);
        for (const QString &column : columns)
            row[column.section(':', 0, 0)] = column.section(':', 1);
    } else if (const auto *box = qobject_cast<QAbstractButton *>(control)) {
        note("click " + field.control);
        // A ticked box is stored as "-1". An empty or missing column counts as not ticked.
        const bool ticked = row[columns.first()] == u"-1";
        require(box->isChecked() == ticked, field.control + " shows the wrong state");
        m_session.click(control);
        row[columns.first()] = ticked ? "0" : "-1";
    } else {
        const QString shown = m_session.text(field.control);
        // Numbers are compared by value, since the box may format them differently from the stored
        // text. An empty box counts as zero.
        if (count || amount)
            require(QLocale().toDouble(shown) == numberIn(row, columns.first()), field.control + " shows " + shown);
        else
            requireEqual(shown, row[columns.first()], field.control);

        // Plain text, counts and amounts each get a value of their own kind. A memo may get a
        // second line, and other boxes that hold something are now and then emptied, but never a
        // title.
        QString text = count ? newCount() : amount ? newAmount() : newText();
        if (qobject_cast<MemoBox *>(control) && chance(50))
            text += "\nfine";
        else if (columns.first() != u"Titolo" && !shown.isEmpty() && chance(10))
            text.clear();
        note(QString("type '%1' in %2").arg(QString(text).replace('\n', u'¶'), field.control));
        m_session.enter(field.control, text);
        // Every column of the pair gets the same value. Amounts marked "¤" are kept in the form
        // TestoImporto gives them, the others as they were typed.
        for (const QString &column : columns)
            row[column] = shownAmount ? TestoImporto(QLocale().toDouble(text)) : text;
    }
}

// Does one thing with the list on the page: shows it, saves the entry, adds one, deletes one or
// chooses a row. Each branch keeps the model and the drafts in step with what the program does to
// its editor.
void Walker::useList(const Listed &list)
{
    const QString key = selectedKey(list);
    const int count = m_session.find<ListBox>(list.list)->count();
    if (!isUsable(list.addButton)) {
        // Section 2 shows two of its lists only while a box is ticked.
        const Field box = list.table == u"ATS" ? Field{"Check4", "ATS"} : Field{"Check5", "finilucro1"};
        // Ticks the box through enter, so its former state is checked and the model learns of the
        // change. There is no list to work on until the next turn.
        enter(box, m_model.row("Principale", {{"Id", m_project}}));
        return giveGroupCode();
    }

    if (!key.isEmpty() && !list.saveButton.isEmpty() && chance(50)) {
        note("save " + list.table + ' ' + key);
        // The model takes the draft before the click, so the check that follows compares the
        // archive with the values just saved.
        save(list);
        m_session.click(list.saveButton);
        // Saving must not move the selection.
        requireEqual(selectedKey(list), key, "The selection");
        check();
        return;
    }
    // An empty list can only be added to, which also guarantees the last branch at least one row
    // to choose from. From five rows on, nothing more is added.
    if (count == 0 || (count < 5 && chance(35))) {
        addTo(list);
    } else if (!key.isEmpty() && chance(25)) {
        note("delete " + list.table + ' ' + key);
        if (!list.saveButton.isEmpty())
            m_session.expectMessage("Sei sicuro", QMessageBox::Yes);
        // The deletion does not raise the question about unsaved changes. The draft is simply
        // dropped below.
        m_session.click(list.deleteButton);
        m_model.removeAll(list.table, {{list.key, key}});
    } else {
        const int row = below(count);
        note(QString("choose row %1 of %2").arg(row).arg(list.table));
        // Choosing the row that is already selected reloads nothing, so no question is expected
        // and the draft is kept.
        const bool again = row == m_session.find<ListBox>(list.list)->selectedRow();
        if (!again)
            expectQuestion(list);
        m_session.choose(list.list, row);
        // The entry on show stays as the user left it.
        if (again)
            return giveGroupCode();
    }
    // After an addition, a deletion or a change of row the editor no longer shows the entry this
    // state belonged to. Left in place, it would be taken for edits of the next one.
    m_editors.drafts.erase(list.table);
    m_editors.edited.erase(list.table);
    m_editors.beyondTitle.erase(list.table);
    giveGroupCode();
}

// Adds an entry in the way its list requires, then learns its key from the selection, as the
// program is the one to assign it.
void Walker::addTo(const Listed &list)
{
    const QString name = newText();
    const QString before = selectedKey(list);
    note(QString("add '%1' to %2").arg(name, list.table));
    if (list.table == u"ATS" || list.table == u"Consorzi") {
        // Here the button comes first and moves the focus to the name box. The Tab after the name
        // commits it.
        m_session.click(list.addButton);
        requireEqual(m_session.focusedControl(), list.nameBox, "The focus");
        m_session.type(name + '\t');
    } else {
        // Here the name is typed first, and the button then creates the entry from it.
        m_session.enter(list.nameBox, name);
        // The title box now holds the new entry's title; the entry on show keeps its own.
        if (m_editors.beyondTitle.contains(list.table)) {
            m_editors.drafts[list.table].values.erase("Titolo");
            // Must come before the click: if the answer is to save, the draft is stored under the
            // key still selected, that of the entry being left.
            expectQuestion(list);
        }
        m_session.click(list.addButton);
    }
    const QString key = selectedKey(list);
    // A selection that stayed on the old entry would make the model file the new name under the
    // wrong key.
    require(!key.isEmpty() && key != before, "The new row is not selected");
    // Lists without a save button hold companies, named in Denominazione. Modules and actions are
    // named in Titolo.
    m_model.add(list.table,
        {{"Id", m_project}, {list.key, key}, {list.saveButton.isEmpty() ? "Denominazione" : "Titolo", name}});
}

/// An empty code holds the focus, so a user has to give one before going on.
void Walker::giveGroupCode()
{
    if (isAt(Sezione2, 5) && isUsable(groupCode) && m_session.text(groupCode).isEmpty()) {
        note("give a group code");
        m_session.enter(groupCode, "G");
    }
}

void Walker::enterEquipment()
{
    // Unset means that the draft has not touched the equipment, while an empty list means that
    // there are no lines. The save relies on that difference.
    std::optional<QList<Row>> &lines = m_editors.drafts[modules].equipment;
    const Row link = {{"IDModulo", selectedKey(*listOnShow())}};
    if (!lines) {
        lines.emplace();
        // Copies the rows, so typing changes only the draft until the module is saved.
        for (const Row *line : m_model.rows("AttrezzatureModuli", link))
            *lines << *line;
    }
    m_session.showTab("TabStrip1", 4);
    const int line = below(lines->size() + 1);
    // A new line needs the module's key from the start, because the save adds the draft's lines to
    // the model as they are.
    if (line == lines->size())
        *lines << link;
    (*lines)[line]["Attrezzature"] = enterCell(equipmentGrid, line, 0, newText());
    if (chance(50))
        (*lines)[line]["Quantita"] = enterCell(equipmentGrid, line, 1, newCount());
    // Equipment is not part of the title, so adding another module must raise the question too.
    m_editors.edited.insert(modules);
    m_editors.beyondTitle.insert(modules);
}

/// Half of the time the cell is left open, for whatever comes next to commit. Returns the text.
QString Walker::enterCell(const QString &grid, int row, int column, const QString &text, const QString &shown)
{
    const bool leftOpen = chance(50);
    note(QString("type '%1' in %2 at %3,%4%5").arg(text, grid).arg(row).arg(column).arg(leftOpen ? ", left open" : ""));
    // Clicking is how the cell is reached. The text typed afterwards has to replace the old
    // content, which is therefore selected first if the cell is already open.
    m_session.clickCell(grid, row, column);
    // A click on the current cell may have opened it already.
    if (m_session.focusedControl() != grid)
        m_session.press(Qt::Key_A, Qt::ControlModifier);
    // The line break commits the cell. Without it, the next action of the walk has to.
    m_session.type(leftOpen ? text : text + '\n');
    // Only a committed cell can be read back from the grid. The last parameter serves cells that
    // show something other than the text typed.
    if (!leftOpen)
        requireEqual(m_session.find<Grid>(grid)->rows()[row][column], shown.isEmpty() ? text : shown, "The cell");
    return text;
}

/// Brings the draft into the model.
void Walker::save(const Listed &list)
{
    // Clears the marks but leaves the draft itself, which now agrees with the stored row. Callers
    // that move on to another entry erase it.
    m_editors.edited.erase(list.table);
    m_editors.beyondTitle.erase(list.table);
    const Row key = {{list.key, selectedKey(list)}};
    const Draft &draft = m_editors.drafts[list.table];
    Row &row = m_model.row(list.table, key);
    for (const auto &[column, value] : draft.values)
        row[column] = value;
    // Actions have neither equipment nor a computed total.
    if (list.table != modules)
        return;

    // Adds in hundredths, which avoids rounding in sums: 10,5 and 2,25 hours make 1050 + 225 =
    // 1275. All six columns count, although the walker fills only some of them; an empty one adds
    // nothing.
    qint64 hours = 0;
    for (const char *column : {"Teoria", "FAD", "Stage", "Visite", "Esercitazioni", "Project"})
        hours += centsOf(row, {column});
    row["DurataComplessiva"] = typedAmount(hours);
    // The lines are replaced as a whole, and only if they were edited. Otherwise the stored ones
    // stay.
    if (draft.equipment) {
        m_model.removeAll("AttrezzatureModuli", key);
        for (const Row &line : *draft.equipment)
            m_model.add("AttrezzatureModuli", line);
    }
}

/// Before a command that would drop the changes in a module or an action. Either answer leaves the editor showing
/// what is stored.
void Walker::expectQuestion(const Listed &editor)
{
    // Without changes the program asks nothing, and a message expected here would never come.
    if (!m_editors.edited.contains(editor.table))
        return;
    const bool saving = chance(70);
    note(QString(saving ? "will save %1" : "will not save %1").arg(editor.table));
    // Registered before the command that triggers it, like every expected message.
    m_session.expectMessage(editor.question, saving ? QMessageBox::Ok : QMessageBox::Cancel);
    if (saving)
        save(editor);
    // Needed after Cancel as much as after Ok: the refused changes must not turn up in a later
    // save.
    m_editors.edited.erase(editor.table);
    m_editors.beyondTitle.erase(editor.table);
    m_editors.drafts.erase(editor.table);
}

/// Before an arrow.
void Walker::expectQuestionsOnTurning()
{
    // Only section 3 has lists with a question to ask, so arrows elsewhere need no preparation.
    if (m_session.currentWindow() != Sezione3)
        return;
    for (const Listed &editor : lists()) {
        if (!editor.question.isEmpty())
            expectQuestion(editor);
    }
}

/// Before whatever closes section 3, on show or not.
void Walker::expectQuestionsOnClosing()
{
    // Null while section 3 is not open. When it is, both of its editors may ask, each only if it
    // was edited.
    if (m_editors.window) {
        for (const Listed &editor : lists()) {
            if (!editor.question.isEmpty())
                expectQuestion(editor);
        }
    }
    // Forgets the window and all drafts, so that section 3 starts from the stored rows when it is
    // opened again.
    m_editors = {};
}

} // namespace velmora::test
