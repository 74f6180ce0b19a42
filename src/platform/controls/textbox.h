#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>

namespace velmora {

/// A one-line box. Its limit (0 for none) binds typing and pasting only: setText() never cuts a stored text. What the
/// user brings in stays on one line: a tab or a line break becomes a blank. Read-only, it is grey and Tab passes it by,
/// but a click still focuses it.
class TextBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit TextBox(const QString &name = {}, int limit = 0);

    void setText(const QString &text);

    /// Runs when the focus leaves for another control of the same window, before that control reacts. When it returns
    /// false or throws, the focus comes back and the click that took it has no effect.
    void setValidation(std::function<bool()> validation) { m_validation = std::move(validation); }
    /// How many characters the user can type in; 0 for no limit.
    int limit() const { return m_limit; }

    /// The text that the box shows once the user leaves it, made from what was typed. For a number, the number that
    /// will be stored and counted, so that the user sees at once how the entry was read. When it throws, the box keeps
    /// what was typed; if the user was going to another control of the window, the box says why and takes the focus
    /// back, its text selected to be mended.
    void setShownForm(std::function<QString(const QString &)> form) { m_shownForm = std::move(form); }
    const std::function<QString(const QString &)> &shownForm() const { return m_shownForm; }

    /// As wide as this text needs in the box's font, whatever the font.
    void setRoomFor(const QString &widest);
    /// For a code, such as a tax code or a telephone number: the characters that it is written in. The box is as wide
    /// as its limit of the widest of them, in whatever font, and no wider; it neither grows nor gives way.
    void setWrittenIn(const QString &characters);
    bool isCode() const { return !m_characters.isEmpty(); }
    /// An IBAN, the longest code that is written by hand: a box with a longer limit is drawn no wider than for it.
    static constexpr int longestCode = 34;
    /// Below this many characters a box is as wide as its limit, up to the preferred width, and takes no share of the
    /// spare room; longer texts take all the room there is.
    static constexpr int shortLimit = 60;
    /// A usual name or address, which a box with a longer limit shows whole before it gives way to its neighbours.
    static constexpr int usualCharacters = 25;
    bool isDrawnToItsLimit() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    class Entry;

    bool showAsUnderstood(bool telling);
    int widthFor(int textWidth) const;
    qreal characterWidth() const;
    int widthOf(int characters) const;
    int limitWidth() const;
    void fitToLimit();

    int m_limit;
    std::function<bool()> m_validation;
    std::function<QString(const QString &)> m_shownForm;
    QString m_widest;
    QString m_characters;
    qsizetype m_length = 0; // in characters, before the edit under way; counted only for a limit
    bool m_settingText = false;
    bool m_validating = false;
};

/// A box of several lines, with the same kind of limit, and locked as a one-line box is. Tab leaves it.
class MemoBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit MemoBox(const QString &name, int limit = 0);

    /// Exactly what was typed, with "\n" between the lines.
    QString text() const;
    void setText(const QString &text);

    /// The height below which a layout does not squeeze it.
    void setMinimumLines(int lines);
    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override;

signals:
    /// The user, not the program, changed the text.
    void textEdited();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void takeEdit();

    int m_limit;
    int m_length = 0; // in characters, before the edit under way; counted only for a limit
    int m_minimumLines = 2;
    bool m_adjusting = false;
};

} // namespace velmora
