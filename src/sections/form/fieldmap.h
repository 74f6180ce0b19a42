#pragma once

#include "frame/valori.h"
#include "platform/controls/buttons.h"
#include "platform/controls/events.h"
#include "platform/controls/textbox.h"
#include "platform/database/record.h"
#include "sections/form/item.h"

#include <QComboBox>

namespace velmora::form {

/// A refusal of what was typed into a box, which names the box by its accessible name or else by its label.
EntryError entryError(QWidget *box, const QString &label, const QString &description);
/// What is typed into a number box: a number, or an amount that is also bounded.
enum class Typed { Number, Amount };
/// The number typed into a box; 0 for an empty one. What is not a number is refused by an entryError().
double typedNumber(QWidget *box, const QString &label, const QString &text, Typed typed);

/// The controls that show one row of one table. Each field is declared once, by a call that makes the labelled
/// control, limits typing (0 for no limit) and ties it to its column for load() and save().
class FieldMap : public QObject
{
    Q_OBJECT

public:
    Item text(const QString &name, const QString &label, const QString &column, int limit = 0);
    /// A code, in a box as wide as its limit of the characters that it is written in.
    enum class Code { Digits, Telephone, Alphanumeric };
    Item code(const QString &name, const QString &label, const QString &column, int limit, Code writtenIn);
    Item memo(const QString &name, const QString &label, const QString &column, int limit = 0);
    Item date(const QString &name, const QString &label, const QString &column);
    /// Shown as a plain number, in a box drawn to its limit.
    Item number(const QString &name, const QString &label, const QString &column, int limit = 0);
    /// Shown as an amount, in a box that has room for the largest; stored as typed, or to the cent.
    enum class Stored { AsTyped, ToTheCent };
    Item amount(const QString &name, const QString &label, const QString &column, int limit = 0,
        Stored stored = Stored::AsTyped);

    /// A drop-down list of the column's values, which may also take typing; `store` turns its text into what the
    /// column holds, or throws an entryError(). As a box does, one that the user neither typed into nor chose from, and
    /// that shows what the row holds, stays as it is stored, whatever that is.
    Item choice(QComboBox *list, const QString &label, const QString &column,
        const std::function<Value(const QString &)> &store);

    /// A yes/no column. Some are ticked by any value but 0, others only by the database's own true.
    enum class Ticked { UnlessZero, WhenTrue };
    Item check(const QString &name, const QString &caption, const QString &column, Ticked ticked = Ticked::UnlessZero);
    /// One bit of a number.
    Item checkBit(const QString &name, const QString &caption, const QString &column, int bit);

    /// Groups for option(). The column holds the chosen option's number; an unknown number chooses the first.
    OptionGroup *numberedOptions(const QString &column);
    /// The column is true for the first of two options.
    OptionGroup *yesNoOptions(const QString &column);
    /// Each option has a yes/no column of its own, and none need be chosen.
    OptionGroup *flaggedOptions(const QStringList &columns);

    /// For a control that none of the above describes. Only `load` is required.
    struct Binding
    {
        std::function<void(const Record &)> load;
        std::function<void(Record &)> save;
        std::function<void()> clear;
    };
    void bind(Binding binding) { m_bindings.push_back(std::move(binding)); }

    /// Both go through the fields in the order of their declaration.
    void load(const Record &record);
    void save(Record &record) const;
    void clear();
    /// True during load() and clear(), for a handler that answers to the user alone.
    bool isFilling() const { return m_filling; }

    /// Locked controls take no input, and Tab passes them by. A click still focuses a box, so that it ends the entry of
    /// a new record's name and the user can type on.
    void setLocked(bool locked);
    /// Gives every one-line box this validation.
    void setValidation(const std::function<bool()> &validation);

signals:
    /// The user, not the program, changed one of the controls.
    void edited();

private:
    /// `check` refuses a text that the user changed before it is stored.
    template <typename Box>
    Item addBox(Box *box, const QString &label, const QString &column, Conversione shown, Conversione stored,
        const std::function<void(const QString &)> &check = {});
    Item addNumberBox(
        TextBox *box, const QString &label, const QString &column, Conversione shown, Conversione stored, Typed typed);
    /// A tick or a group of options, written back only when `changed` says that it changed since its load (by the
    /// user, or by what the user did elsewhere), or when its columns hold nothing: else the row keeps what it holds.
    template <typename State>
    void bindChoice(const std::shared_ptr<bool> &changed, const QStringList &columns,
        const std::function<State(const Record &)> &read, const std::function<void(Record &, State)> &write,
        const std::function<State()> &state, const std::function<void(State)> &show, State none);
    CheckBox *addCheckBox(const QString &name, const QString &caption, const QString &column,
        const std::function<bool(const Record &)> &read, const std::function<void(Record &, bool)> &write);
    OptionGroup *addOptions(OptionGroup *group, const QStringList &columns,
        const std::function<int(const Record &)> &read, const std::function<void(Record &, int)> &write);

    std::vector<Binding> m_bindings;
    std::vector<QWidget *> m_controls;
    bool m_filling = false;
};

} // namespace velmora::form
