#include "window/frmWait.h"

#include "core/MainWindowLink.h"
#include "platform/lexlang/LexLang.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

frmWait::frmWait(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmWait"));
    const double tpp = 1440.0 / std::max(1, logicalDpiX());
    setFixedSize(static_cast<int>(7920 / tpp), static_cast<int>(1125 / tpp));
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    layout->addWidget(Label1);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    layout->addWidget(ProgressBar1);

    QString caption = QStringLiteral("Please wait...");
    if (core::MainWindowLink* main = core::mainWindow())
        caption = main->DL().GetText(QStringLiteral("WAI01"), caption);
    setWindowTitle(caption);
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}
