#include "window/frmSplash.h"

#include "window/ProgramIcons.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

frmSplash::frmSplash(QWidget* parent) : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    const double tpp = 1440.0 / std::max(1, logicalDpiX());
    const QSize size(static_cast<int>(6480 / tpp), static_cast<int>(3825 / tpp));
    setFixedSize(size);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(QRect(QPoint(0, 0), size));
    Image1->setPixmap(mainwindow::SplashPicture(size.width(), size.height()));
    Image1->installEventFilter(this);
    if (const QScreen* s = parent ? parent->screen() : QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());

    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] {
        Timer1->stop();
        accept();
    });
    Timer1->start();
}

void frmSplash::keyPressEvent(QKeyEvent*) { accept(); }

bool frmSplash::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Image1 && event->type() == QEvent::MouseButtonPress) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
