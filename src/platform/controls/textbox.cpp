#include "platform/controls/textbox.h"

#include "platform/controls/childwindow.h"
#include "platform/controls/events.h"
#include "platform/controls/keyboard.h"
#include "platform/controls/typedtext.h"
#include "platform/regional/numbers.h"

#include <QApplication>
#include <QDropEvent>
#include <QScopedValueRollback>
#include <QStyleOptionFrame>
#include <QValidator>

#include <cmath>
#include <limits>
#include <utility>

namespace velmora {

namespace {

/// Grey, and out of the Tab order: as no key reaches it, it does not tell assistive technology that it takes the
/// focus. A click still focuses it (focusOnClick), so that it ends the entry in another box and its text can be
/// selected and copied.
void lockWhenReadOnly(QWidget *box, bool readOnly)
{
    QPalette colors;
    if (readOnly)
        colors.setColor(QPalette::Base, colors.color(QPalette::Window));
    box->setPalette(colors);
    box->setFocusPolicy(readOnly ? Qt::NoFocus : Qt::StrongFocus);
}

void focusOnClick(QWidget *box, bool readOnly)
{
    if (readOnly && !box->hasFocus())
        box->setFocus(Qt::MouseFocusReason);
}

bool isLocked(const QWidget *control)
{
    const auto *box = qobject_cast<const QLineEdit *>(control);
    const auto *memo = qobject_cast<const QPlainTextEdit *>(control);
    return (box && box->isReadOnly()) || (memo && memo->isReadOnly());
}

} // namespace

/// Turns the tabs and line breaks that an edit brings in into blanks, drops the characters that no reader keeps, and
/// drops what it adds beyond the limit, whole characters from the end of the text just inserted.
class TextBox::Entry : public QValidator
{
public:
    explicit Entry(TextBox *box)
        : QValidator(box)
        , m_box(box)
    {}

    State validate(QString &text, int &cursor) const override
    {
        if (m_box->m_settingText)
            return Acceptable;
        typed::keepOnOneLine(text, cursor);
        const qsizetype limit = m_box->m_limit;
        const qsizetype excess = limit > 0 ? typed::characterCount(text) - std::max(limit, m_box->m_length) : 0;
        if (excess > 0) {
            const qsizetype start = typed::charactersBefore(text, cursor, excess);
            text.remove(start, cursor - start);
            cursor = int(start);
        }
        return Acceptable;
    }

private:
    const TextBox *m_box;
};

TextBox::TextBox(const QString &name, int limit)
    : m_limit(limit)
{
    setObjectName(name);
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new Entry(this));
    connect(
        this, &QLineEdit::textChanged, this, [this] { m_length = m_limit > 0 ? typed::characterCount(text()) : 0; });
    fitToLimit();
}

void TextBox::fitToLimit()
{
    const bool drawnToMeasure = minimumWidth() == maximumWidth();
    if (isCode())
        setFixedWidth(limitWidth());
    else if (isDrawnToItsLimit() && !drawnToMeasure)
        setMaximumWidth(limitWidth());
}

void TextBox::setText(const QString &text)
{
    // Even the same text must clear what Undo would bring back, which may belong to another record.
    if (text == this->text() && !isUndoAvailable() && !isRedoAvailable())
        return;
    const QScopedValueRollback setting(m_settingText, true);
    m_length = m_limit > 0 ? typed::characterCount(text) : 0;
    QLineEdit::setText(text);
    if (!hasFocus())
        setCursorPosition(0);
}

void TextBox::setRoomFor(const QString &widest)
{
    m_widest = widest;
    setMinimumWidth(0);
    setMaximumWidth(QWIDGETSIZE_MAX);
    setSizePolicy(QSizePolicy::Fixed, sizePolicy().verticalPolicy());
    updateGeometry();
}

void TextBox::setWrittenIn(const QString &characters)
{
    m_characters = characters;
    setSizePolicy(QSizePolicy::Fixed, sizePolicy().verticalPolicy());
    fitToLimit();
}

int TextBox::widthFor(int textWidth) const
{
    QStyleOptionFrame frame;
    initStyleOption(&frame);
    const QMargins margins = textMargins() + contentsMargins();
    // Beside its text a line edit keeps two pixels on either side.
    const QSize content(textWidth + 4 + margins.left() + margins.right(), 0);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &frame, content, this).width();
}

qreal TextBox::characterWidth() const
{
    // Unrounded, or a line of them would be wider than their count says. A name runs a little under an "x" a
    // character, as Qt itself measures a line edit.
    const QFontMetricsF metrics(font());
    if (!isCode())
        return metrics.horizontalAdvance(u'x');
    qreal widest = 0;
    for (const QChar c : m_characters)
        widest = std::max(widest, metrics.horizontalAdvance(c));
    return widest;
}

int TextBox::widthOf(int characters) const
{
    return widthFor(int(std::ceil(characterWidth() * characters)));
}

int TextBox::limitWidth() const
{
    return widthOf(isCode() ? std::min(m_limit, longestCode) : m_limit);
}

bool TextBox::isDrawnToItsLimit() const
{
    return m_limit > 0 && m_limit < shortLimit && m_widest.isEmpty();
}

QSize TextBox::sizeHint() const
{
    const QSize usual = QLineEdit::sizeHint();
    // A digit more keeps the figure clear of the frame.
    if (!m_widest.isEmpty())
        return {widthFor(fontMetrics().horizontalAdvance(m_widest + '0')), usual.height()};
    if (isCode())
        return {limitWidth(), usual.height()};
    // As wide as its limit, but for a long one, which would leave too little to its neighbours in a narrow window.
    if (m_limit > 0)
        return {widthOf(std::min(m_limit, usualCharacters)), usual.height()};
    return usual;
}

QSize TextBox::minimumSizeHint() const
{
    return m_widest.isEmpty() ? QLineEdit::minimumSizeHint() : sizeHint();
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    const bool decimalKey = event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma;
    if (decimalKey && event->modifiers() == Qt::KeypadModifier && !isReadOnly())
        insert(regional::decimalSign());
    else
        QLineEdit::keyPressEvent(event);
}

void TextBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (isLent(event) || m_validating)
        return;

    // The user is held back only for another control of the same window, and not while another entry of the window
    // is being refused; elsewhere the save refuses what is wrong.
    const QWidget *next = QApplication::focusWidget();
    const bool toControl =
        next && (next->focusPolicy() != Qt::NoFocus || isLocked(next)) && childWindowOf(next) == childWindowOf(this);
    const bool held = toControl && isVisible() && isEnabled() && RefusalTurn::isFreeFor(this);
    const QScopedValueRollback validating(m_validating, true);
    bool valid = showAsUnderstood(held);
    if (valid && held && m_validation) {
        bool validated = false;
        guarded(this, [&] { validated = m_validation(); });
        valid = validated;
    }
    if (!valid) {
        setFocus();
        selectAll();
        if (reason == Qt::MouseFocusReason)
            swallowPress(this);
    }
}

bool TextBox::showAsUnderstood(bool telling)
{
    // What the program put there, the user has not typed: it stays as it was, whatever it is.
    if (!m_shownForm || isReadOnly() || !isModified())
        return true;
    const auto show = [this] {
        if (const QString shown = m_shownForm(text()); shown != text())
            setText(shown);
    };
    if (telling)
        return guarded(this, show);
    try {
        show();
    } catch (const std::exception &) {
        // Kept as typed, for the save to refuse.
    }
    return true;
}

void TextBox::mousePressEvent(QMouseEvent *event)
{
    focusOnClick(this, isReadOnly());
    QLineEdit::mousePressEvent(event);
}

// What is dropped into a box is an entry as what is typed there: the user is in the box, which judges it when left.
void TextBox::dropEvent(QDropEvent *event)
{
    QLineEdit::dropEvent(event);
    if (event->isAccepted() && isModified() && !hasFocus())
        setFocus(Qt::OtherFocusReason);
}

void TextBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ReadOnlyChange)
        lockWhenReadOnly(this, isReadOnly());
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitToLimit();
    QLineEdit::changeEvent(event);
}

MemoBox::MemoBox(const QString &name, int limit)
    : m_limit(limit)
{
    setObjectName(name);
    setTabChangesFocus(true);
    // Through the proxy, the inner area would tell assistive technology that it has the focus too.
    viewport()->setFocusProxy(nullptr);
    connect(this, &QPlainTextEdit::textChanged, this, &MemoBox::takeEdit);
}

QString MemoBox::text() const
{
    // toPlainText() would also turn non-breaking spaces into plain ones.
    return document()->toRawText().replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n');
}

void MemoBox::setText(const QString &text)
{
    if (text == this->text() && !document()->isUndoAvailable() && !document()->isRedoAvailable())
        return;
    const QScopedValueRollback adjusting(m_adjusting, true);
    setPlainText(text);
    m_length = m_limit > 0 ? int(typed::characterCount(this->text())) : 0;
}

void MemoBox::setMinimumLines(int lines)
{
    m_minimumLines = lines;
    updateGeometry();
}

QSize MemoBox::minimumSizeHint() const
{
    const int border = 2 * (frameWidth() + int(document()->documentMargin()));
    return {fontMetrics().averageCharWidth() * 16, fontMetrics().lineSpacing() * m_minimumLines + border + 2};
}

void MemoBox::mousePressEvent(QMouseEvent *event)
{
    focusOnClick(this, isReadOnly());
    QPlainTextEdit::mousePressEvent(event);
}

void MemoBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ReadOnlyChange)
        lockWhenReadOnly(this, isReadOnly());
    QPlainTextEdit::changeEvent(event);
}

void MemoBox::takeEdit()
{
    if (m_adjusting)
        return;
    const QScopedValueRollback adjusting(m_adjusting, true);
    QTextCursor cursor = textCursor();
    bool changing = false;
    const auto remove = [&](int from, int to) {
        if (!std::exchange(changing, true))
            cursor.joinPreviousEditBlock();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    };
    // Document positions are those of its raw text, where each line break is one character.
    const QString added = document()->toRawText();
    for (qsizetype position = added.size() - 1; position >= 0; --position) {
        if (typed::isUnreadable(added, position))
            remove(int(position), int(position) + 1);
    }
    if (m_limit > 0) {
        const QString kept = document()->toRawText();
        const qsizetype excess = typed::characterCount(kept) - std::max(m_limit, m_length);
        if (excess > 0) {
            const int end = textCursor().position();
            remove(int(typed::charactersBefore(kept, end, excess)), end);
        }
        m_length = int(typed::characterCount(document()->toRawText()));
    }
    if (changing)
        cursor.endEditBlock();
    emit textEdited();
}

} // namespace velmora
