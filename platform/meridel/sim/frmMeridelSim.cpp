#include "platform/meridel/sim/frmMeridelSim.h"

#include "platform/meridel/MeridelError.h"
#include "platform/meridel/sim/SimCore.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QCursor>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace meridel::sim {

frmMeridelSim::frmMeridelSim(SimCore& core, QWidget* parent)
    : QWidget(parent), core_(core), lstPrograms(new QListWidget), grdCommands(new QTableWidget(0, 4)),
      labModel(new QLabel), cmdOpen(new QPushButton(QStringLiteral("Open part program...")))
{
    setWindowTitle(QStringLiteral("Measuring software simulator"));
    lstPrograms->setObjectName(QStringLiteral("lstPrograms"));
    grdCommands->setObjectName(QStringLiteral("grdCommands"));
    grdCommands->setHorizontalHeaderLabels({QStringLiteral("Type"), QStringLiteral("Name"), QStringLiteral("Measured"),
                                            QStringLiteral("Fields")});
    grdCommands->horizontalHeader()->setStretchLastSection(true);
    grdCommands->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* split = new QSplitter;
    split->addWidget(lstPrograms);
    split->addWidget(grdCommands);
    split->setStretchFactor(1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split);
    auto* row = new QHBoxLayout;
    row->addWidget(labModel, 1);
    row->addWidget(cmdOpen);
    layout->addLayout(row);
    cmdOpen->setObjectName(QStringLiteral("cmdOpen"));
    connect(cmdOpen, &QPushButton::clicked, this, [this] { cmdOpen_Click(); });
    connect(lstPrograms, &QListWidget::currentRowChanged, this, [this] { showCommands(); });
    resize(900, 500);
    Refresh();
}

void frmMeridelSim::PlaceCentred()
{
    const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    resize(std::min(width(), area.width()), std::min(height(), area.height()));
    QRect placed(QPoint(0, 0), size());
    placed.moveCenter(area.center());
    move(placed.topLeft());
}

void frmMeridelSim::Refresh()
{
    const int row = lstPrograms->currentRow();
    lstPrograms->blockSignals(true);
    lstPrograms->clear();
    for (const auto& p : core_.programs())
        lstPrograms->addItem((p == core_.activeProgram() ? QStringLiteral("* ") : QStringLiteral("  ")) +
                             (p->path.isEmpty() ? QStringLiteral("(new)") : p->path));
    lstPrograms->setCurrentRow(row >= 0 && row < lstPrograms->count() ? row : lstPrograms->count() - 1);
    lstPrograms->blockSignals(false);
    showCommands();
    const SimModel& m = core_.part().model();
    const SimVec at = core_.position();
    labModel->setText(QStringLiteral("Position %1, %2, %3   Part: turn %4 + %5*z deg, offset %6, shift %7, %8, %9, "
                                     "noise %10, seed %11, tip radius %12, lead %13")
                          .arg(at[0]).arg(at[1]).arg(at[2]).arg(m.a0).arg(m.k).arg(m.delta).arg(m.dx).arg(m.dy)
                          .arg(m.dz).arg(m.noise).arg(m.seed).arg(m.tipRadius).arg(m.lead));
}

bool frmMeridelSim::OpenProgramFile(const QString& path, QString* text)
{
    try {
        bool created = false;
        core_.openOrCreateProgram(path, &created);
        if (text)
            *text = (created ? QStringLiteral("Created part program ") : QStringLiteral("Opened part program ")) + path;
        Refresh();
        return true;
    } catch (const MeridelError& e) {
        if (text)
            *text = e.cause();
        return false;
    }
}

void frmMeridelSim::cmdOpen_Click()
{
    // A name that does not exist yet is a new program: the dialog lets one be typed.
    QFileDialog dialog(this, QStringLiteral("Open or create a part program"));
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters({QStringLiteral("Part programs (*.prg)"), QStringLiteral("All files (*)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString text;
    if (!OpenProgramFile(dialog.selectedFiles().constFirst(), &text))
        QMessageBox::warning(this, windowTitle(), text);
}

void frmMeridelSim::showCommands()
{
    const int row = lstPrograms->currentRow();
    const auto& programs = core_.programs();
    grdCommands->setRowCount(0);
    if (row < 0 || row >= int(programs.size()))
        return;
    const auto& commands = programs[size_t(row)]->commands;
    grdCommands->setRowCount(int(commands.size()));
    for (int i = 0; i < int(commands.size()); ++i) {
        const SimCommand& c = *commands[size_t(i)];
        QStringList fields;
        for (const auto& [key, f] : c.fields)
            fields << QStringLiteral("%1/%2=%3").arg(key.first).arg(key.second)
                          .arg(f.kind == SimField::Toggle ? QString::number(f.toggle) : f.text);
        const QStringList cells{QString::number(c.type), c.name(), c.measured ? QStringLiteral("yes") : QString(),
                                fields.join(QLatin1Char(' '))};
        for (int col = 0; col < 4; ++col)
            grdCommands->setItem(i, col, new QTableWidgetItem(cells[col]));
    }
}

} // namespace meridel::sim
