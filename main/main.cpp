// Entry point of the main program.
#include "window/frmMain.h"
#include "window/modMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zolvane"));
    const auto window = modMain::Main(QApplication::arguments().mid(1));
    if (!window)
        return 0;
    return QApplication::exec();
}
