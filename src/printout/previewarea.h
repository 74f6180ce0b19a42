#pragma once

#include "platform/richtext/page.h"

#include <QWidget>

class QScrollBar;

namespace velmora {

/// One view of a page, stretched over the whole widget and drawn afresh at its size, so that it is always sharp.
class PageView : public QWidget
{
    Q_OBJECT

public:
    PageView(const QString &name, QSize paper, QWidget *parent);

    void setPage(const richtext::Page &page);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QSize m_paper;
    richtext::Page m_page;
};

/// The grey area of the preview: a small and a large view of one page. The one on show stands in the middle of the area
/// along each side where it fits, and elsewhere a scroll bar moves it. It takes the focus, and the arrows, Page Up and
/// Down, Home and End move the bars; at the head or the foot of the page the last four are the preview's, to turn it.
class PreviewArea : public QWidget
{
    Q_OBJECT

public:
    /// In the order of the zoom list.
    enum View { Large, Small };

    /// Both sizes in twips: the paper that the pages are laid out on, and what the printer can print on.
    PreviewArea(QSize paper, QSize printable);

    void FormPreviewPage(const richtext::Page &page);
    void ShowCurrentView(View view);

    /// Whether the key still moves the page up or down within the area, rather than being at its head or foot.
    bool movesWithin(int key) const;
    /// Brings the head or the foot of the page into the area.
    void showHead();
    void showFoot();

signals:
    void viewClicked(View view);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void placeCurrentView();

    QWidget *m_backdrop;
    std::array<PageView *, 2> m_views;
    PageView *m_currentView;
    QScrollBar *m_horizontal;
    QScrollBar *m_vertical;
};

} // namespace velmora
