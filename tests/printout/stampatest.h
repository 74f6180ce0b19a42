#pragma once

#include "platform/richtext/rtfreader.h"
#include "platform/system/error.h"
#include "platform/system/files.h"
#include "printout/costruzione.h"
#include "support/sandbox.h"

#include <QDir>

#include <gmock/gmock.h>

namespace velmora::test {

/// Builds printouts without a window, from templates that are empty until a test writes them.
class StampaTest : public testing::Test, public Sandbox
{
protected:
    StampaTest()
    {
        for (const QString &name : templateNames())
            setTemplate(name, {});
        stato.IdProgetto = addProject();
        sql("INSERT INTO Azioni (Id) VALUES (1)");
    }

    QStringList templateNames() const
    {
        return QDir(programFolder()).entryList({"fase*.rtf", "totale.rtf"}).replaceInStrings(".rtf", "");
    }
    QString fileOf(const QString &name) const { return programFolder() + '/' + name + ".rtf"; }
    void setTemplate(const QString &name, const QString &body) const
    {
        files::write(fileOf(name), "{\\rtf1 " + body.toLatin1() + '}');
    }

    richtext::Document build()
    {
        steps.clear();
        PreparaStampa(stato,
            {.passo = [this](const QString &fase) { steps << fase; },
                .avviso = [this](const QString &testo) { warnings << testo; }});
        return richtext::readRtfFile(fileOf(QString("Progetto%1").arg(stato.IdProgetto)));
    }

    /// What a piece prints when its template is `body`; "|" stands between two pieces made from it.
    QString printed(const QString &name, const QString &body)
    {
        setTemplate(name, '<' + body + '>');
        const QString text = build().text().trimmed().replace(">\r<", "|");
        setTemplate(name, {});
        return text.mid(1, text.size() - 2);
    }

    /// The description of the failure that stops the build.
    std::string failure()
    {
        try {
            build();
        } catch (const Error &error) {
            return error.what();
        }
        return {};
    }

    Stato stato{.CartellaProgramma = programFolder(), .ArchivioDB = std::make_unique<Database>(archivePath())};
    QStringList steps;
    QStringList warnings;
};

} // namespace velmora::test
