#include "support/realprogram.h"

namespace velmora::test {

namespace {

constexpr QPoint firstMenuEntry(30, 10);
constexpr QPoint pageCount(521, 64);

} // namespace

RealProgram::RealProgram()
    : Desktop(homeFolder())
{
    QFile::copy(VELMORA_PROGRAM_DIR "/Velmora", programFile());
}

ChildProcess &RealProgram::launch()
{
    m_process.emplace(programFile(), QStringList(), environment());
    turnTo("Velmora v.2.0");
    click(firstMenuEntry);
    turnTo("Archiviazione Formulario.*");
    return *m_process;
}

void RealProgram::openFirstProject()
{
    press("Return");
    turnToProject();
}

// An open menu grabs the input, and loses what is sent before it has gone.
void RealProgram::openSection(int number)
{
    press("alt Right Down");
    waitForWindows("Velmora", 2);
    press(QString::number(number));
    waitForWindows("Velmora", 1);
}

int RealProgram::openPreview()
{
    press("alt Right Right Return"); // "Stampa", which leaves the focus on "Avvia Stampa"
    press("space");
    turnTo("Imposta.*");
    press("Return");
    turnToProject();
    click(pageCount); // a locked box, which Tab passes by
    press("ctrl+a");
    return copy(R"(Tot\. \d+ pagine)").section(' ', 1, 1).toInt();
}

void RealProgram::answerMessage()
{
    waitForFocus("Velmora");
    press("Return");
    turnToProject();
}

bool RealProgram::leave()
{
    press("alt+u");
    return m_process->succeeds();
}

/// The program itself gives the focus back, once the dialog over it has gone.
void RealProgram::turnToProject()
{
    waitForFocus("Velmora v.2.0 +Progetto n.1");
}

} // namespace velmora::test
