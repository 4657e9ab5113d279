#include "window/frmInfo.h"

#include "window/ProgramIcons.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

QString frmInfo::VersionText(int major, int minor, int revision)
{
    return QStringLiteral("Zolvane version %1.%2.%3").arg(major).arg(minor).arg(revision);
}

QString frmInfo::VersionText()
{
    return VersionText(ZOLVANE_VERSION_MAJOR, ZOLVANE_VERSION_MINOR, ZOLVANE_VERSION_PATCH);
}

frmInfo::frmInfo(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmInfo"));
    const double tpp = 1440.0 / std::max(1, logicalDpiX());
    const auto px = [tpp](double twips) { return static_cast<int>(twips / tpp); };
    setFixedSize(px(6870), px(5655));

    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setLineWidth(5);
    Shape1->setGeometry(rect());

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    const QSize picture(px(6480) * 8 / 10, px(3825) * 8 / 10);
    Image1->setPixmap(mainwindow::SplashPicture(picture.width(), picture.height()));
    Image1->setGeometry((width() - picture.width()) / 2, px(240), picture.width(), picture.height());

    Label1 = new QLabel(VersionText() + QStringLiteral("\nMeasured points, compared and reported."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(px(120), px(240) + picture.height() + px(120), width() - px(240), px(600));

    Label2 = new QLabel(QStringLiteral("The numeric engine uses the GNU Scientific Library and the ANN library."), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);
    Label2->setGeometry(px(120), Label1->geometry().bottom() + px(60), width() - px(240), px(500));

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry((width() - px(1215)) / 2, height() - px(600), px(1215), px(375));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}
