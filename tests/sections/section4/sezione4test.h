#pragma once

#include "support/velmoratest.h"

namespace velmora::test {

/// Section 4 on its list of actions. The new project has chosen "Formazione" for systems (key 7) and for persons
/// (key 70000), and "Work experience" (key 9).
class Sezione4Test : public VelmoraTest
{
protected:
    Sezione4Test()
    {
        addProject();
        sql("INSERT INTO Azioni (Id, Azione1, Azione10, Azione11) VALUES (1, 7, 9, 70000);"
            "INSERT INTO SpeseSez3 (IDSEZ3, Id, DescrizioneAzione) VALUES"
            " (7, 1, 'Azione da definire'), (9, 1, 'Azione da definire'), (70000, 1, 'Azione da definire')");
        openProject(1);
        menu("Sezione4");
    }

    /// That of key 7.
    void openAction() { doubleClick("List1(1)", 0); }
    bool onPage(int page) const { return isShown(QString("Frame1(%1)").arg(page)); }
    QString storedTotal() const { return row("SELECT vocispesa FROM SpeseSez3 WHERE IDSEZ3 = 7"); }

    /// Types a line from its first cell on; "\t" separates the cells.
    void enterLine(const QString &grid, int line, const QString &entries)
    {
        clickCell(grid, line, 0);
        type(entries + '\n');
    }
};

} // namespace velmora::test
