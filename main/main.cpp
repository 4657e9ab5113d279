// Entry point of the main program.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zolvane"));
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Zolvane"));
    w.resize(1024, 768);
    w.show();
    return app.exec();
}
