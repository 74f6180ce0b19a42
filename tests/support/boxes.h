#pragma once

#include "support/session.h"

namespace velmora::test {

/// Proves a field map: types something different into each box, and finds it in its column and in the box again.
class Boxes
{
public:
    /// `map` lists "control=column" pairs, separated by blanks. A column that is not text is marked after its name:
    /// "#" a number, "€" an amount, "¤" an amount kept as it is shown, "@" a date; "¶" marks a text of several lines.
    Boxes(Session &session, QString table, const QString &map);

    /// Types into those that are on show and were not typed into yet.
    void fillShown();

    /// Every box was typed into, and its value stands in the table's one row that meets the condition.
    void expectStored(const QString &condition = "1") const;
    /// Every box of the window in front holds its value, whether on show or not.
    void expectShown() const;

private:
    struct Box
    {
        QString name;
        QString column;
        QString typed;
        QString stored;
        bool filled = false;
    };

    Session &m_session;
    QString m_table;
    std::vector<Box> m_boxes;
};

} // namespace velmora::test
