/*
 * Turns a map of controls and columns into boxes, each with a text to type and the text its column
 * should then hold. The constructor works out both from the marker and a running number;
 * fillShown() types, and the two expect methods compare with the database and the window. Call
 * fillShown() again after each change of what is on show, before checking.
 */
#include "support/boxes.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace velmora::test {

Boxes::Boxes(Session &session, QString table, const QString &map)
    : m_session(session)
    , m_table(std::move(table))
{
    // Shared by all maps, so that no two boxes of a test agree. The values fit the shortest boxes.
    static int serial = 0;
    static const QRegularExpression entry(R"((\S+)=(\w+)([#€¤@¶]?))");
    for (const QRegularExpressionMatch &match : entry.globalMatch(map)) {
        Box box{match.captured(1), match.captured(2)};
        const QString kind = match.captured(3);
        // Runs from 100 to 999 and then starts over.
        const int number = 100 + serial++ % 900;
        if (kind == "#") {
            // The digit after the comma is 1 to 9, so no trailing zero can get lost: 100 gives
            // "11,2", stored as "11.2".
            box.typed = QString("%1,%2").arg(number / 9).arg(number % 9 + 1);
            box.stored = QString(box.typed).replace(',', '.');
        } else if (kind == "€") {
            box.typed = QString("1.%1,25").arg(number);
            box.stored = QString("1%1.25").arg(number);
        } else if (kind == "¤") {
            box.typed = QString("1.%1,25").arg(number);
            box.stored = box.typed;
        } else if (kind == "@") {
            const QDate day = QDate(1961, 1, 1).addDays(number);
            box.typed = day.toString("dd/MM/yyyy");
            box.stored = day.toString("yyyy-MM-dd");
        } else {
            box.typed = (kind == "¶" ? "è \"€\"\u00a0l'a\n" : "à'") + QString::number(number, 36);
            box.stored = box.typed;
        }
        m_boxes.push_back(box);
    }
}

void Boxes::fillShown()
{
    for (Box &box : m_boxes) {
        // The flag keeps a repeated call from typing a second time into a box that stays on show.
        if (!box.filled && m_session.isShown(box.name)) {
            m_session.enter(box.name, box.typed);
            box.filled = true;
        }
    }
}

void Boxes::expectStored(const QString &condition) const
{
    for (const Box &box : m_boxes) {
        EXPECT_EQ(m_session.row("SELECT " + box.column + " FROM " + m_table + " WHERE " + condition), box.stored)
            << qPrintable(box.name + " -> " + box.column + (box.filled ? "" : ", never on show"));
    }
}

void Boxes::expectShown() const
{
    for (const Box &box : m_boxes)
        EXPECT_EQ(m_session.text(box.name), box.typed) << qPrintable(box.name);
}

} // namespace velmora::test
