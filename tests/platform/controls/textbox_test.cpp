#include "platform/controls/textbox.h"
#include "support/tidiness.h"
#include "support/velmoratest.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QVBoxLayout>

namespace velmora::test {
namespace {

template <typename Box>
class AnyBox : public testing::Test
{
protected:
    static void paste(Box &box, const QString &text)
    {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    }

    /// Drops the text at the end of the box, as a drag from another program would.
    static void drop(Box &box, const QString &text)
    {
        QMimeData dropped;
        dropped.setText(text);
        QWidget *target = &box;
        if constexpr (std::is_same_v<Box, MemoBox>)
            target = box.viewport();
        const QPoint end = target->rect().bottomRight() - QPoint(2, 2);
        QDragEnterEvent enter(end, Qt::CopyAction, &dropped, Qt::LeftButton, {});
        QDragMoveEvent move(end, Qt::CopyAction, &dropped, Qt::LeftButton, {});
        QDropEvent drop(end, Qt::CopyAction, &dropped, Qt::LeftButton, {});
        for (QEvent *event : std::initializer_list<QEvent *>{&enter, &move, &drop})
            QApplication::sendEvent(target, event);
    }
};

using BoxKinds = testing::Types<TextBox, MemoBox>;
TYPED_TEST_SUITE(AnyBox, BoxKinds);

TYPED_TEST(AnyBox, TheLimitBindsTypingAndPastingButNotAStoredText)
{
    TypeParam box("box", 5);
    QTest::keyClicks(&box, "az");
    QTest::keyClick(&box, Qt::Key_Left);
    this->paste(box, "bcdefg");
    QTest::keyClicks(&box, "x");
    EXPECT_EQ(box.text(), "abcdz");

    box.setText("12345678");
    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClicks(&box, "x");
    EXPECT_EQ(box.text(), "12345678");
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "1234567");
}

TYPED_TEST(AnyBox, WithoutALimitItHoldsAnyLength)
{
    TypeParam box("box");
    this->paste(box, QString("parola ").repeated(6000));
    EXPECT_EQ(box.text().size(), 42000);
}

TYPED_TEST(AnyBox, OnlyAMemoTakesTheLineBreaksThatArePastedOrDropped)
{
    constexpr bool memo = std::is_same_v<TypeParam, MemoBox>;
    TypeParam box("box");
    this->paste(box, "a\tb\r\nc");
    EXPECT_EQ(box.text(), memo ? "a\tb\nc" : "a b  c");

    this->drop(box, "\nd\re");
    EXPECT_EQ(box.text(), memo ? "a\tb\nc\nd\ne" : "a b  c d e");

    box.setText("stored\ttext");
    EXPECT_EQ(box.text(), "stored\ttext");
}

TYPED_TEST(AnyBox, AUnicodeLineOrParagraphSeparatorIsALineBreakToo)
{
    constexpr bool memo = std::is_same_v<TypeParam, MemoBox>;
    TypeParam box("box");
    this->paste(box, QString("a") + QChar::LineSeparator + "b" + QChar::ParagraphSeparator + "c");
    EXPECT_EQ(box.text(), memo ? "a\nb\nc" : "a b c");
}

TYPED_TEST(AnyBox, NoControlCharacterGetsInButAMemosTabsAndLineBreaks)
{
    constexpr bool memo = std::is_same_v<TypeParam, MemoBox>;
    TypeParam box("box");
    const QChar loneHalf = QChar::highSurrogate(0x1F600);
    this->paste(box,
        QString("a") + QChar(0) + "b" + QChar(7) + "\tc" + QChar(0x1B) + "\nd" + QChar(0x7F) + QChar(0x9B) + loneHalf
            + "e");
    EXPECT_EQ(box.text(), memo ? "ab\tc\nde" : "ab c de");

    this->drop(box, QString("f") + QChar(0) + "g");
    EXPECT_TRUE(box.text().endsWith("fg")) << qPrintable(box.text());
}

TYPED_TEST(AnyBox, ALimitCountsCharactersAsTheUserSeesThemAndKeepsNoPieceOfOne)
{
    const QString face = QString::fromUtf8("\U0001F600");
    const QString family = QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    const QString accented = QString::fromUtf8("e\u0301");
    const std::vector<std::tuple<QString, QString, QString>> cases = {{"ABC", face, "ABC" + face},
        {"ABCD", face, "ABCD"}, {"AB", family + accented + "x", "AB" + family + accented},
        {"ABC", face + face, "ABC" + face}, {"", QString("e") + QChar(0) + accented + "xyz", "e" + accented + "xy"},
        // A letter takes a few marks as one character, but a tower of them counts a character for each further one.
        {"ABC", QString::fromUtf8("e\u0323\u0302"), QString::fromUtf8("ABCe\u0323\u0302")},
        {"", 'e' + QString(500, QChar(0x301)), 'e' + QString(6, QChar(0x301))},
        {"AB", 'e' + QString(500, QChar(0x301)) + 'x', "ABe" + QString(4, QChar(0x301))}};
    for (const auto &[typed, pasted, kept] : cases) {
        TypeParam box("box", 4);
        QTest::keyClicks(&box, typed);
        this->paste(box, pasted);
        EXPECT_EQ(box.text(), kept) << qPrintable(typed + pasted);
    }
}

// A locked box, such as a total, is there to be read and copied: the mouse reaches it, the Tab key passes it by, and
// so it does not tell a screen reader that it takes the focus.
TYPED_TEST(AnyBox, ALockedBoxIsLeftOutOfTheTabOrderButTakesAClick)
{
    QWidget window;
    auto *before = new QLineEdit;
    auto *box = new TypeParam("box");
    auto *after = new QLineEdit;
    auto *layout = new QVBoxLayout(&window);
    for (QWidget *control : std::initializer_list<QWidget *>{before, box, after})
        layout->addWidget(control);
    window.show();
    window.activateWindow();
    Session::settle();
    const auto tabFrom = [](QWidget *control, bool forward) {
        control->setFocus();
        QTest::keyClick(control, forward ? Qt::Key_Tab : Qt::Key_Backtab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        return QApplication::focusWidget();
    };

    box->setReadOnly(true);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(box)->state().focusable);
    EXPECT_EQ(tabFrom(before, true), after);
    EXPECT_EQ(tabFrom(after, false), before);
    QWidget *surface = box;
    if constexpr (std::is_same_v<TypeParam, MemoBox>)
        surface = box->viewport();
    QTest::mouseClick(surface, Qt::LeftButton, {}, surface->rect().center());
    EXPECT_EQ(QApplication::focusWidget(), box);

    box->setReadOnly(false);
    EXPECT_EQ(tabFrom(before, true), box);
}

TEST(TextBox, TheKeypadTypesTheRegionalDecimalSign)
{
    TextBox box;
    QTest::keyClicks(&box, "1.000");
    QTest::keyClick(&box, Qt::Key_Period, Qt::KeypadModifier);
    EXPECT_EQ(box.text(), "1.000,");
}

// Measured by the widest of the characters that it is written in, whatever the font, and kept in a crowded line.
TEST(TextBox, ACodeHasRoomForItsLimitOfItsWidestCharacters)
{
    const std::vector<std::pair<QString, QString>> codes = {
        {"0123456789", "0000000000"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", "WMWMWMWMWMWMWMWM"},
    };
    for (const qreal points : {9.0, 13.5, 20.0}) {
        for (const auto &[characters, value] : codes) {
            QWidget line;
            auto *layout = new QHBoxLayout(&line);
            auto *code = new TextBox("code", int(value.size()));
            code->setWrittenIn(characters);
            layout->addWidget(code);
            layout->addWidget(new QLineEdit);
            QFont font = line.font();
            font.setPointSizeF(points);
            line.setFont(font);
            line.resize(line.minimumSizeHint());
            line.show();
            code->setText(value);
            EXPECT_TRUE(showsWhole(code)) << points << " pt: " << value.toStdString();
        }
    }
}

// Laid out at their preferred widths, boxes for names show a usual one whole, however long their limits.
TEST(TextBox, ANameBoxShowsAUsualNameAtItsPreferredWidth)
{
    QWidget line;
    auto *layout = new QHBoxLayout(&line);
    std::vector<TextBox *> boxes;
    for (const int limit : {40, 50, 120})
        layout->addWidget(boxes.emplace_back(new TextBox("name", limit)));
    line.resize(line.sizeHint());
    line.show();
    for (TextBox *box : boxes) {
        box->setText("Maria Cristina Bortolotti");
        EXPECT_TRUE(showsWhole(box)) << "limit " << box->limit();
    }
}

} // namespace
} // namespace velmora::test
