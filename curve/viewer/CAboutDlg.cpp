#include "curve/viewer/CAboutDlg.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace curve {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("About curve"));
    imgIcon = new QLabel(this);
    imgIcon->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32));
    lblVersion = new QLabel(QStringLiteral("curve Version 2"), this);
    lblCopyright = new QLabel(QStringLiteral("Numeric engine of the curve evaluation"), this);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->addWidget(imgIcon, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(lblVersion, 0, 1);
    layout->addWidget(lblCopyright, 1, 1);
    layout->addWidget(cmdOK, 0, 2, Qt::AlignTop);
}

} // namespace curve
