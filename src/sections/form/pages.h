#pragma once

#include "sections/form/item.h"

#include <functional>

namespace velmora::form {

/// The pages of a section, one on show at a time, each with its two arrows in the same place.
class Pages : public QWidget
{
    Q_OBJECT

public:
    /// The arrays that the frames and the arrows are named after.
    struct Names
    {
        QString frame = "Frame1";
        QString back = "Command1";
        QString forward = "Command2";
    };
    enum class Arrows { Both, BackOnly, None };

    explicit Pages(Names names);

    /// Appends a page that holds these items in a column.
    void add(const Items &items, Arrows arrows = Arrows::Both);
    /// Shows one page, with the focus in its first control (or the one given), or on the same arrow when the space bar
    /// pressed one.
    void turnTo(int page, QWidget *first = nullptr);
    int current() const { return int(m_pages.indexOf(m_shown)); }

signals:
    void back();
    void forward();

private:
    QLayout *arrowBar(Arrows arrows);

    Names m_names;
    QList<QWidget *> m_pages;
    QWidget *m_shown = nullptr;
};

/// Marks a caption that heads each page of a window alike, such as what the whole window is about: a page is heard as
/// it comes by its own heading, and not by this.
void headsEveryPage(QWidget *caption);

} // namespace velmora::form
