#pragma once

#include "program/archivemodel.h"
#include "support/session.h"

#include <QPointer>

#include <random>
#include <set>

namespace velmora {
class Grid;
}

namespace velmora::test {

/// A user who works the program at random, and notes in a model what the program undertakes to save. Each time a page
/// or a window is left, the archive must equal the model. A step throws what it finds wrong.
class Walker
{
public:
    Walker(Session &session, unsigned seed);

    void step();
    /// Leaves by the menu, which saves whatever is still open.
    void finish();
    const QStringList &steps() const { return m_steps; }

private:
    /// A module or a non-training action as its editor shows it. Only a save asked for brings it to the archive.
    struct Draft
    {
        Row values;
        std::optional<QList<Row>> equipment;
    };
    struct Field;
    struct Listed;
    struct CostGrid;

    // Moving about: walker.cpp
    void move(const QString &description, const std::function<void()> &action);
    void turnPages();
    void useMenu();
    void useWindowList();
    void closeWindow();
    void failToSave();
    void switchProject();
    void restart();
    void print();
    void workOnPage();
    void usePrintPage();
    void usePreview();

    // Sections 1 to 3: walkerforms.cpp
    void fillField();
    void enter(const Field &field, Row &row);
    void useList(const Listed &list);
    void addTo(const Listed &list);
    void enterEquipment();
    void save(const Listed &list);
    void expectQuestion(const Listed &editor);
    void expectQuestionsOnTurning();
    void expectQuestionsOnClosing();
    void giveGroupCode();
    static const std::vector<Listed> &lists();
    const Listed *listOnShow() const;
    QString selectedKey(const Listed &list) const;
    /// `shown` is what the cell shows once committed, when it differs from what was typed.
    QString enterCell(const QString &grid, int row, int column, const QString &text, const QString &shown = {});

    // The actions and section 4: walkercosts.cpp
    void tickActionType();
    void saveActionTypes();
    void useActionLists();
    void enterCost();
    void enterCostLine(const CostGrid &grid);
    void enterAttachment();
    void checkTotals(ArchiveModel &stored);
    void checkPrintedTotals();
    std::map<int, QString> actions();
    qint64 generalTotal();

    void check();
    static void require(bool condition, const QString &complaint);
    static void requireEqual(const QString &found, const QString &expected, const QString &what);
    void note(const QString &step) { m_steps << place() + ": " + step; }

    QWidget *window() const;
    int page() const;
    QString place() const;
    bool isAt(const char *window, int page) const;
    bool isUsable(const QString &control) const;

    int below(qsizetype bound) { return int(m_random() % unsigned(bound)); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename List>
    auto anyOf(const List &list)
    {
        return *std::next(std::begin(list), below(std::ssize(list)));
    }
    QString newText();
    QString newCount() { return QString::number(1 + below(40)); }
    QString newAmount() { return typedAmount(1 + below(50000)); }

    Session &m_session;
    std::mt19937 m_random;
    QStringList m_steps;
    int m_texts = 0;

    ArchiveModel m_model;
    QString m_project;
    QStringList m_otherProjects;

    /// What lives only as long as the window of section 3 does.
    struct
    {
        QPointer<QWidget> window;
        std::map<QString, Draft> drafts;
        /// The tables whose editor the user changed since its entry was loaded or saved.
        std::set<QString> edited;
        /// Of those, the editors with changes beside their title box, which also takes a new entry's title.
        std::set<QString> beyondTitle;
    } m_editors;
    /// The action types whose tick differs from the archive's, until their page is left.
    std::set<int> m_toggledTypes;
    int m_lastActionKey;
    QString m_openAction;
};

} // namespace velmora::test
