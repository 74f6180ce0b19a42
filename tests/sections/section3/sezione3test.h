#pragma once

#include "support/velmoratest.h"

namespace velmora::test {

/// Works section 3 of the sample project, or of a new one.
class Sezione3Test : public VelmoraTest
{
protected:
    void openAt(int page)
    {
        openProject(1);
        menu("Sezione3");
        forward(page);
    }
    void openNewAt(int page)
    {
        addProject();
        openAt(page);
    }
    void openSampleAt(int page)
    {
        addSampleProject();
        openAt(page);
    }

    bool isOnPage(int page) const { return isShown(QString("Frame1(%1)").arg(page)); }
};

} // namespace velmora::test
