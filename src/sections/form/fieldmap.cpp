#include "sections/form/fieldmap.h"

#include "frame/ricerca.h"
#include "platform/controls/accessible.h"
#include "platform/system/error.h"

#include <QScopedValueRollback>

#include <memory>

namespace velmora::form {

EntryError entryError(QWidget *box, const QString &label, const QString &description)
{
    const QString name = spoken(box->accessibleName().isEmpty() ? label : box->accessibleName());
    return EntryError(box, name.isEmpty() ? description : name + '\n' + description);
}

double typedNumber(QWidget *box, const QString &label, const QString &text, Typed typed)
{
    try {
        return typed == Typed::Amount ? ImportoDigitato(text) : NumeroDigitato(text);
    } catch (const Error &refusal) {
        throw entryError(box, label, refusal.description());
    }
}

template <typename Box>
Item FieldMap::addBox(Box *box, const QString &label, const QString &column, Conversione shown, Conversione stored,
    const std::function<void(const QString &)> &check)
{
    // Since the box was loaded: whether the user typed into it, and the text that it was given and the one that it
    // then showed. A memo shows another system's line breaks as its own.
    struct Loaded
    {
        bool typed = false;
        QString given;
        QString showed;
    };
    auto loaded = std::make_shared<Loaded>();
    const auto give = [=](const QString &text) {
        box->setText(text);
        *loaded = {false, text, box->text()};
    };
    bind({
        .load = [=](const Record &record) { give(ConvertiColonna(record[column], shown).text()); },
        .save =
            [=](Record &record) {
                // A box that nobody typed into and that shows what the row holds stays as it is stored, whatever
                // that is: beyond what the box now takes, written in other regional settings, more precise than the
                // box shows, no number at all, or with line breaks that the box shows as its own. What the user typed
                // is stored, even as it was shown; a missing value takes what the box shows for it.
                const Value &registrato = record[column];
                const QString letto = ConvertiColonna(registrato, shown).text();
                const QString mostrato = letto == loaded->given ? loaded->showed : letto;
                if (!loaded->typed && ComeRegistrato(registrato, mostrato, box->text()))
                    return;
                if (check)
                    check(box->text());
                record.set(column, ConvertiValore(box->text(), stored));
            },
        .clear = [=] { give({}); },
    });
    connect(box, &Box::textEdited, this, [this, loaded] {
        loaded->typed = true;
        emit edited();
    });
    m_controls.push_back(box);
    return {box, label};
}

Item FieldMap::addNumberBox(
    TextBox *box, const QString &label, const QString &column, Conversione shown, Conversione stored, Typed typed)
{
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const auto check = [=](const QString &text) { typedNumber(box, label, text, typed); };
    // What a load would show after a save.
    box->setShownForm([=](const QString &text) {
        check(text);
        return ConvertiValore(ConvertiValore(text, stored), shown).text();
    });
    return addBox(box, label, column, shown, stored, check);
}

template <typename State>
void FieldMap::bindChoice(const std::shared_ptr<bool> &changed, const QStringList &columns,
    const std::function<State(const Record &)> &read, const std::function<void(Record &, State)> &write,
    const std::function<State()> &state, const std::function<void(State)> &show, State none)
{
    bind({
        .load =
            [=](const Record &record) {
                show(read(record));
                *changed = false;
            },
        .save =
            [=](Record &record) {
                const bool stored =
                    std::ranges::none_of(columns, [&](const QString &column) { return record[column].isNull(); });
                if (!*changed && stored && state() == read(record))
                    return;
                write(record, state());
            },
        .clear =
            [=] {
                show(none);
                *changed = false;
            },
    });
}

CheckBox *FieldMap::addCheckBox(const QString &name, const QString &caption, const QString &column,
    const std::function<bool(const Record &)> &read, const std::function<void(Record &, bool)> &write)
{
    auto *box = new CheckBox(name, caption);
    auto changed = std::make_shared<bool>(false);
    bindChoice<bool>(
        changed, {column}, read, write, [box] { return box->isChecked(); }, [box](bool on) { box->setChecked(on); },
        false);
    connect(box, &QCheckBox::toggled, this, [this, changed] {
        if (!m_filling)
            *changed = true;
    });
    connect(box, &QCheckBox::clicked, this, &FieldMap::edited);
    m_controls.push_back(box);
    return box;
}

OptionGroup *FieldMap::addOptions(OptionGroup *group, const QStringList &columns,
    const std::function<int(const Record &)> &read, const std::function<void(Record &, int)> &write)
{
    auto changed = std::make_shared<bool>(false);
    bindChoice<int>(
        changed, columns, read, write, [group] { return group->checkedId(); }, [group](int id) { group->choose(id); },
        -1);
    // A click on the option on show chooses it, even one that stood for a number that no option has.
    connect(group, &QButtonGroup::idClicked, this, [changed] { *changed = true; });
    // Not only the click: the arrow keys choose an option without one.
    connect(group, &QButtonGroup::idToggled, this, [this, changed](int, bool chosen) {
        if (m_filling)
            return;
        *changed = true;
        if (chosen)
            emit edited();
    });
    return group;
}

Item FieldMap::text(const QString &name, const QString &label, const QString &column, int limit)
{
    Item item = addBox(new TextBox(name, limit), label, column, Conversione::Testo, Conversione::Testo);
    return limit > 0 && limit <= 10 ? item.width(limit + 1) : item;
}

Item FieldMap::code(const QString &name, const QString &label, const QString &column, int limit, Code writtenIn)
{
    const QString digits = "0123456789";
    // The plus sign, wider than a digit, only opens a number, which then has blanks narrower than a digit.
    const QString characters = writtenIn == Code::Digits ? digits
        : writtenIn == Code::Telephone                   ? digits + " ()-./"
                                                         : digits + "ABCDEFGHIJKLMNOPQRSTUVWXYZ-/";
    auto *box = new TextBox(name, limit);
    box->setWrittenIn(characters);
    return addBox(box, label, column, Conversione::Testo, Conversione::Testo).wide(0);
}

Item FieldMap::memo(const QString &name, const QString &label, const QString &column, int limit)
{
    return addBox(new MemoBox(name, limit), label, column, Conversione::Testo, Conversione::Testo);
}

Item FieldMap::date(const QString &name, const QString &label, const QString &column)
{
    return addBox(new TextBox(name), label, column, Conversione::Data, Conversione::Data).width(10);
}

Item FieldMap::number(const QString &name, const QString &label, const QString &column, int limit)
{
    constexpr int usualDigits = 8;
    return addNumberBox(
        new TextBox(name, limit), label, column, Conversione::Numero, Conversione::Numero, Typed::Number)
        .width(limit > 0 ? limit : usualDigits);
}

Item FieldMap::amount(const QString &name, const QString &label, const QString &column, int limit, Stored stored)
{
    const Conversione toColumn = stored == Stored::ToTheCent ? Conversione::Importo : Conversione::Numero;
    // No larger amount is taken than the box can show, nor than the financial plan can count.
    return addNumberBox(new TextBox(name, limit), label, column, Conversione::Importo, toColumn, Typed::Amount)
        .roomFor(ImportoPiuLungo());
}

Item FieldMap::choice(
    QComboBox *list, const QString &label, const QString &column, const std::function<Value(const QString &)> &store)
{
    // A list that takes no typing shows a stored text only among its items.
    const auto shown = [list](const Value &stored) {
        const QString text = stored.text();
        return list->isEditable() || TrovaInCombo(list, text) >= 0 ? text : QString();
    };
    auto touched = std::make_shared<bool>(false);
    bind({
        .load =
            [=](const Record &record) {
                list->setCurrentIndex(TrovaInCombo(list, record[column].text()));
                if (list->isEditable())
                    list->setEditText(shown(record[column]));
                *touched = false;
            },
        .save =
            [=](Record &record) {
                if (!*touched && ComeRegistrato(record[column], shown(record[column]), list->currentText()))
                    return;
                record.set(column, store(list->currentText()));
            },
    });
    const auto touch = [this, touched] {
        *touched = true;
        emit edited();
    };
    connect(list, &QComboBox::activated, this, touch);
    if (list->lineEdit())
        connect(list->lineEdit(), &QLineEdit::textEdited, this, touch);
    return {list, label};
}

Item FieldMap::check(const QString &name, const QString &caption, const QString &column, Ticked ticked)
{
    const auto read = [=](const Record &record) {
        return ticked == Ticked::WhenTrue ? record[column].number() == -1 : record[column].isTrue();
    };
    return addCheckBox(name, caption, column, read, [=](Record &record, bool on) { record.set(column, on); });
}

Item FieldMap::checkBit(const QString &name, const QString &caption, const QString &column, int bit)
{
    const qint64 mask = qint64(1) << bit;
    const auto read = [=](const Record &record) { return (record[column].integer() & mask) != 0; };
    return addCheckBox(name, caption, column, read,
        [=](Record &record, bool on) { record.set(column, (record[column].integer() & ~mask) | (on ? mask : 0)); });
}

OptionGroup *FieldMap::numberedOptions(const QString &column)
{
    auto *group = new OptionGroup(this);
    const auto read = [=](const Record &record) {
        const qint64 number = record[column].integer();
        return number >= 0 && number < group->buttons().size() ? int(number) : 0;
    };
    return addOptions(group, {column}, read, [=](Record &record, int chosen) {
        if (chosen >= 0)
            record.set(column, chosen);
    });
}

OptionGroup *FieldMap::yesNoOptions(const QString &column)
{
    const auto read = [=](const Record &record) { return record[column].isTrue() ? 0 : 1; };
    return addOptions(
        new OptionGroup(this), {column}, read, [=](Record &record, int chosen) { record.set(column, chosen == 0); });
}

OptionGroup *FieldMap::flaggedOptions(const QStringList &columns)
{
    const auto lastTrue = [=](const Record &record) {
        int index = int(columns.size()) - 1;
        while (index >= 0 && !record[columns[index]].isTrue())
            --index;
        return index;
    };
    return addOptions(new OptionGroup(this), columns, lastTrue, [=](Record &record, int chosen) {
        for (int index = 0; index < columns.size(); ++index)
            record.set(columns[index], index == chosen);
    });
}

void FieldMap::load(const Record &record)
{
    const QScopedValueRollback filling(m_filling, true);
    for (const Binding &binding : m_bindings)
        binding.load(record);
}

void FieldMap::save(Record &record) const
{
    for (const Binding &binding : m_bindings) {
        if (binding.save)
            binding.save(record);
    }
}

void FieldMap::clear()
{
    const QScopedValueRollback filling(m_filling, true);
    for (const Binding &binding : m_bindings) {
        if (binding.clear)
            binding.clear();
    }
}

void FieldMap::setLocked(bool locked)
{
    for (QWidget *control : m_controls) {
        if (auto *box = qobject_cast<TextBox *>(control))
            box->setReadOnly(locked);
        else if (auto *memo = qobject_cast<MemoBox *>(control))
            memo->setReadOnly(locked);
        else
            control->setEnabled(!locked);
    }
    for (const OptionGroup *group : findChildren<OptionGroup *>()) {
        for (QAbstractButton *option : group->buttons())
            option->setEnabled(!locked);
    }
}

void FieldMap::setValidation(const std::function<bool()> &validation)
{
    for (QWidget *control : m_controls) {
        if (auto *box = qobject_cast<TextBox *>(control))
            box->setValidation(validation);
    }
}

} // namespace velmora::form
