#include "TApplication.h"

#include "ProgramStyle.h"
#include "VarnholtVersion.h"

#include <QFont>
#include <QFontDatabase>
#include <QMessageBox>

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(u"Varnholt"_qs);
    setApplicationVersion(QStringLiteral(VARNHOLT_VERSION));
    setOrganizationName(u"Quarnet"_qs);
    // Lets desktops match the window to the installed desktop entry and icon.
    setDesktopFileName(u"varnholt"_qs);

    // The window is laid out in pixels for 8-point Tahoma at 96 DPI (11 pixels
    // high). Windows has the font; elsewhere the program carries a
    // metric-compatible Tahoma so that every label measures the same on
    // machines that lack it.
#ifndef Q_OS_WIN
    QFontDatabase::addApplicationFont(u":/fonts/tahoma.ttf"_qs);
#endif
    QFont font(u"Tahoma"_qs);
    font.setPixelSize(11);
    setFont(font);

    // Tooltips wake after the program's delay in whatever style is active;
    // TStyleManager keeps this when it sets a style of the program's own.
    setStyle(new ProgramStyle);
}

int TApplication::Run(QWidget &window)
{
    window.show();
    return exec();
}

void TApplication::ShowException(const QString &message)
{
    QMessageBox box(QMessageBox::Critical, applicationDisplayName(), message + u'.', QMessageBox::Ok);
    box.exec();
}
