/*
 * Tests the picture path of page 2, Text1(9), with its two buttons: Command3 picks a file in a
 * dialog and Command4 opens the file in another program. The fixture points PATH at the home
 * folder, where small scripts stand in for the real programs and write down the arguments they
 * receive. Expected dialogs and messages are announced before the click that brings them up.
 */
#include "sezione3test.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

namespace velmora::test {
namespace {

constexpr auto invalid = "Selezionare un File Immagine Valido !";

/// The only programs to be found are those that a test installs in the home folder.
class FileGrafico : public Sezione3Test
{
protected:
    FileGrafico()
    {
        qputenv("PATH", qPrintable(homeFolder()));
        openNewAt(2);
    }
    // m_path is read by its initializer, which runs before the constructor body changes PATH, so
    // the value put back here is the earlier one.
    ~FileGrafico() override { qputenv("PATH", m_path); }

    QString create(const QString &name, const QByteArray &contents = {}) const
    {
        QFile file(homeFolder() + '/' + name);
        EXPECT_TRUE(file.open(QFile::WriteOnly) && file.write(contents) >= 0);
        file.setPermissions(file.permissions() | QFile::ExeOwner);
        return file.fileName();
    }
    /// A program that notes its arguments.
    void install(const QString &name) const { create(name, "#!/bin/sh\nprintf '[%s]' \"$@\" > \"$0.args\"\n"); }
    QString argumentsOf(const QString &program) const
    {
        QFile notes(homeFolder() + '/' + program + ".args");
        // The started program runs on its own, so its notes are waited for. If they never appear,
        // the wait times out and the result is empty.
        return QTest::qWaitFor([&] { return notes.size() > 0; }) && notes.open(QFile::ReadOnly) ? notes.readAll() : "";
    }

    void view(const QString &path)
    {
        enter("Text1(9)", path);
        click("Command4");
    }
    /// Expects the dialog in `folder`, and types the name into it; without one it is cancelled.
    void expectPicker(const QString &folder, const QString &name)
    {
        expectDialog("QFileDialog", [=, this](QDialog &dialog) {
            EXPECT_EQ(static_cast<QFileDialog &>(dialog).directory(), QDir(folder));
            if (!name.isEmpty()) {
                find<QLineEdit>("fileNameEdit")->setText(name);
                dialog.accept();
            }
        });
    }

private:
    QByteArray m_path = qgetenv("PATH");
};

TEST_F(FileGrafico, TheDialogStartsAtThePathAndTakesOnlyPictures)
{
    expectPicker(programFolder(), {});
    // The message follows from the empty box, not from the cancelling: the last cancel in this
    // test, with a valid picture in the box, expects none.
    expectMessage(invalid);
    click("Command3");

    const QString picture = create("Schema.Jpg");
    enter("Text1(9)", "C:\\Velmora\\fasi.bmp");
    expectPicker(archiveFolder(), picture);
    click("Command3");
    EXPECT_EQ(text("Text1(9)"), picture);

    // "Schema.Jpg" passes in spite of its capitals, but "foto.jpeg" is refused and the earlier
    // path stays.
    expectPicker(homeFolder(), create("foto.jpeg"));
    expectMessage(invalid);
    click("Command3");
    expectPicker(homeFolder(), {});
    click("Command3");
    EXPECT_EQ(text("Text1(9)"), picture);
}

TEST_F(FileGrafico, ThePaintProgramGetsThePathAsOneArgumentAndNeverAsAnOption)
{
    install("Pbrush");
    // The file need not exist. Its path is made absolute, so it begins with the folder and not
    // with the dash, and no shell expands `$(id)` or splits at the semicolon.
    view("-x $(id); fasi.bmp");
    EXPECT_EQ(argumentsOf("Pbrush"), '[' + QDir::current().filePath("-x $(id); fasi.bmp") + ']');
}

TEST_F(FileGrafico, WithoutItTheDesktopOpensPicturesAlone)
{
    view("");
    const QString picture = create("le fasi.TIF");
    expectMessage("Errore Impossibile avviare");
    view(picture);

    install("xdg-open");
    // Only a real final extension counts: the first name merely contains ".bmp", the second ends
    // in "gif" without a dot.
    for (const char *name : {"fasi.bmp.desktop", "programmagif"}) {
        expectMessage(invalid);
        view(create(name));
    }
    view(picture);
    EXPECT_EQ(argumentsOf("xdg-open"), '[' + picture + ']');
}

} // namespace
} // namespace velmora::test
