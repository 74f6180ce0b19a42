#pragma once

#include "platform/controls/childwindow.h"
#include "platform/richtext/document.h"
#include "platform/richtext/page.h"

class QComboBox;

namespace velmora {

class Button;
class Label;
class PreviewArea;
class TextBox;
struct Stato;

/// Shows the printout document page by page, and prints it.
class Preview : public ChildWindow
{
    Q_OBJECT

public:
    explicit Preview(const Stato &stato);

    bool hasControlBox() const override { return false; }
    void load() override;
    void activate() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLayout *makeToolbar();
    QWidget *makeMarginStrip();

    void showMargins();
    void showPage(int index);
    void turnPage(int key);
    void SetPageButtons();
    void print();

    const QString m_path;
    richtext::Document m_document;
    QMarginsF m_margins; ///< In millimetres.
    std::vector<richtext::Page> m_pages;

    QComboBox *m_zoom = nullptr;
    Button *m_previous = nullptr;
    Button *m_next = nullptr;
    QComboBox *m_pageList = nullptr;
    TextBox *m_pageCount = nullptr;
    std::array<Label *, richtext::SideCount> m_marginLabels{};
    PreviewArea *m_area;
};

} // namespace velmora
