#include "rotor/frmSCRCOMPMain.h"

#include "core/AppSettings.h"
#include "core/ProgramValues.h"
#include "core/SectionPreview.h"
#include "core/modOthers_ui.h"
#include "drawcontrol/Draw2D.h"
#include "platform/lexlang/LexLang.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"
#include "platform/paths/Paths.h"
#include "platform/settings/Settings.h"
#include "rotor/RotorFolder.h"
#include "rotor/RotorPreviews.h"
#include "rotor/frmSCRCOMPNew.h"
#include "rotor/frmSCRCOMPPrint.h"
#include "rotor/frmSCRCOMPSettings.h"
#include "measuring/probe/ProbeConfiguration.h"

#include <QApplication>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The general conversion of a Double in the user's number format.
QString rotorLocaleNumber(double v)
{
    return numtext::FileToUser(numtext::NumberText(v));
}

} // namespace

frmSCRCOMPMain::frmSCRCOMPMain(QWidget* parent) : QDialog(parent), DLS1(std::make_unique<platform::LexLang>())
{
    DLS1->LoadTable(core::ProgramFolder + QStringLiteral("c2.csv"), core::AppSettings.Language);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(RotorText("G01", "Dialog Caption"));

    fr1 = new QGroupBox(RotorText("M07", "Elenco particolari esistenti"), this);
    File1 = new QListWidget(fr1);
    QFont listFont = File1->font();
    listFont.setBold(true);
    listFont.setPointSize(12);
    File1->setFont(listFont);
    (new QVBoxLayout(fr1))->addWidget(File1);
    fr4 = new QGroupBox(this);
    ProgressBar1 = new QProgressBar(fr4);
    ProgressBar1->setOrientation(Qt::Vertical);
    txtLog = new QPlainTextEdit(fr4);
    txtLog->setReadOnly(true);
    auto* logRow = new QHBoxLayout(fr4);
    logRow->addWidget(ProgressBar1);
    logRow->addWidget(txtLog);
    fr4->hide();

    auto* fr2 = new QGroupBox(RotorText("M08", "Gestione"), this);
    cmdEva = new QPushButton(RotorText("M11", "Valuta"), fr2);
    cmdNew = new QPushButton(RotorText("M02", "Nuovo"), fr2);
    cmdEdit = new QPushButton(RotorText("M03", "Modifica"), fr2);
    cmdDelete = new QPushButton(RotorText("M04", "Cancella"), fr2);
    cmdCopy = new QPushButton(RotorText("M05", "Crea copia"), fr2);
    auto* manage = new QVBoxLayout(fr2);
    for (QPushButton* b : {cmdEva, cmdNew, cmdEdit, cmdDelete, cmdCopy}) manage->addWidget(b);
    auto* fr5 = new QGroupBox(QStringLiteral("Meridel"), this);
    Command1 = new QPushButton(RotorText("M06", "Genera PP Meridel"), fr5);
    cmdMea = new QPushButton(RotorText("M01", "Misura && Valuta"), fr5);
    auto* meridel = new QVBoxLayout(fr5);
    meridel->addWidget(Command1);
    meridel->addWidget(cmdMea);

    auto* fr3 = new QGroupBox(RotorText("M09", "Vsita"), this);
    Draw2D1 = new plotwerk::Draw2D(fr3);
    Draw2D1->setFixedSize(265, 233);
    Text1 = new QPlainTextEdit(fr3);
    Text1->setReadOnly(true);
    auto* view = new QVBoxLayout(fr3);
    view->addWidget(Draw2D1);
    view->addWidget(Text1);

    OKButton = new QPushButton(RotorText("G02A", "Close"), this);
    Command2 = new QPushButton(QStringLiteral("..."), this);
    Command2->setToolTip(QStringLiteral("Settings"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(fr1, 0, 0, 2, 1);
    grid->addWidget(fr4, 0, 0, 2, 1);
    grid->addWidget(fr2, 0, 1);
    grid->addWidget(fr5, 1, 1);
    grid->addWidget(fr3, 0, 2, 2, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Command2);
    bottom->addStretch();
    bottom->addWidget(OKButton);
    bottom->addStretch();
    grid->addLayout(bottom, 2, 0, 1, 3);

    core::SectionPreview(*Draw2D1).SetUp();
    folder_ = rotor::RotorFolder();
    rereadList();
    const QString last = platform::GetSetting(QStringLiteral("Quenby"), QStringLiteral("Defaults"), QStringLiteral("LastSCRCOMP"), QString());
    for (int i = 0; i < File1->count(); ++i) {
        if (File1->item(i)->text() == last) {
            File1->setCurrentRow(i);
            File1_Click();
            break;
        }
    }

    connect(File1, &QListWidget::itemClicked, this, [this] { File1_Click(); });
    connect(cmdNew, &QPushButton::clicked, this, [this] { cmdNew_Click(); });
    connect(cmdEdit, &QPushButton::clicked, this, [this] { cmdEdit_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(cmdCopy, &QPushButton::clicked, this, [this] { cmdCopy_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(cmdEva, &QPushButton::clicked, this, [this] { cmdEva_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(cmdMea, &QPushButton::clicked, this, [this] { cmdMea_Click(); });
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    EnableRotorButtons(File1->currentRow());
}

frmSCRCOMPMain::~frmSCRCOMPMain() = default;

QString frmSCRCOMPMain::RotorText(const char* key, const char* fallback) const
{
    return DLS1->GetText(QLatin1String(key), QString::fromUtf8(fallback));
}

void frmSCRCOMPMain::EnableRotorButtons(int position)
{
    const bool any = position != -1;
    // Edit (which opens a file read in part) and Delete serve any rotor listed; the rest read
    // the whole rotor file and serve only one that was read.
    for (QPushButton* b : {cmdEdit, cmdDelete}) b->setEnabled(any);
    for (QPushButton* b : {cmdEva, cmdMea, cmdCopy, Command1}) b->setEnabled(any && rotorReadable_);
}

QString frmSCRCOMPMain::selectedName() const
{
    const QListWidgetItem* item = File1->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

void frmSCRCOMPMain::rereadList()
{
    File1->clear();
    File1->addItems(rotor::ListRotorFiles(folder_));
    File1->setCurrentRow(-1);
    rotorReadable_ = false;
}

void frmSCRCOMPMain::clearShown()
{
    Draw2D1->CLSDRAW();
    Text1->clear();
}

void frmSCRCOMPMain::showListAfresh()
{
    rereadList();
    clearShown();
    EnableRotorButtons(File1->currentRow());
}

void frmSCRCOMPMain::runEditor()
{
    if (showEditor) {
        showEditor(*this);
        return;
    }
    frmSCRCOMPNew editor(EditName, this);
    editor.exec();
}

void frmSCRCOMPMain::File1_Click()
{
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A fresh record: keys missing from an older file must not keep another rotor's values.
    rotor::clsSCRCOMP loaded;
    std::string error;
    const bool ok = loaded.LoadSCRCOMP((folder_ + name).toStdString(), &error);
    rotorReadable_ = ok;
    QString exportError;
    if (ok) {
        Scrcomp = loaded;
        const QString exchange = platform::exchangeFolder(&exportError);
        const QString pointFile = exchange + QStringLiteral("2dout.dat");
        if (!exchange.isEmpty() && Scrcomp.ExportFile(pointFile.toStdString(), &error)) {
            Draw2D1->LoadFile(pointFile, QStringLiteral("PROF_TR"), QStringLiteral("XYZIJKDUL"));
            Draw2D1->LoadPseqName(QStringLiteral("PROF_TR"));
            DrawRotorPreview(Scrcomp.LeadsNumber);
        } else if (exportError.isEmpty()) {
            exportError = QString::fromStdString(error);
        }
        Text1->setPlainText(RotorSummary());
    } else {
        clearShown();
    }
    QApplication::restoreOverrideCursor();
    if (!ok)
        platform::MsgBox(QString::fromStdString(error), platform::vbExclamation);
    else if (!exportError.isEmpty())
        platform::MsgBox(exportError, platform::vbCritical);
    EnableRotorButtons(File1->currentRow());
}

void frmSCRCOMPMain::DrawRotorPreview(int lobes)
{
    rotor::DrawRotorSection(*Draw2D1, lobes);
}

QString frmSCRCOMPMain::RotorSummary() const
{
    const rotor::clsSCRCOMP& s = Scrcomp;
    const QString colon = QStringLiteral(":");
    QStringList lines;
    lines << RotorText("G15", "Rotor") + QStringLiteral(" - ") + QString::fromStdString(s.ID);
    lines << QStringLiteral("==> ") + RotorText("STEP1", "Geometria");
    lines << RotorText("STEP107", "Passo") + colon + rotorLocaleNumber(s.Lead);
    lines << RotorText("STEP104", "Senso elica") + colon + (s.LeadIsLeft ? RotorText("G05", "Right") : RotorText("G04", "Left"));
    lines << RotorText("STEP105", "Numero principi") + colon + QString::number(s.LeadsNumber);
    lines << RotorText("STEP106", "Lungh. totale") + colon + rotorLocaleNumber(s.Length);
    lines << QStringLiteral("==> ") + RotorText("STEP2", "Configurazione");
    lines << QStringLiteral("Probe CFG: ") + QString::fromStdString(s.ProbeCFG);
    lines << QStringLiteral("==> ") + RotorText("STEP4", "Profilo");
    lines << RotorText("STEP401", "Parametri misura profilo") + colon + QString::number(s.MeaProfile);
    lines << RotorText("STEP404", "Tipo della sezione") + colon +
                 (s.ProfileType ? RotorText("G14", "Type 2") : RotorText("G13", "Type 1"));
    lines << QStringLiteral("==> ") + RotorText("STEP5", "Elica");
    lines << RotorText("STEP501", "Parametri misura passo") + colon + rotorLocaleNumber(s.MeaLead);
    return lines.join(QStringLiteral("\r\n"));
}

void frmSCRCOMPMain::cmdNew_Click()
{
    EditName.clear();
    runEditor();
    showListAfresh();
}

void frmSCRCOMPMain::cmdEdit_Click()
{
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    EditName = name;
    runEditor();
    rereadList();
    if (modOthers::SelectFileInListBox(*File1, EditName))
        File1_Click();
    EnableRotorButtons(File1->currentRow());
}

void frmSCRCOMPMain::cmdDelete_Click()
{
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    if (platform::MsgBox(QStringLiteral("Delete ") + name + QStringLiteral(" ?"), platform::vbYesNo) != platform::vbYes)
        return;
    if (!QFile::remove(folder_ + name))
        platform::MsgBox(QStringLiteral("%1 could not be deleted.").arg(name), platform::vbExclamation);
    showListAfresh();
}

void frmSCRCOMPMain::cmdCopy_Click()
{
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    const QString newName = platform::InputBox(QStringLiteral("New Name:"));
    if (newName.isEmpty())
        return;
    const QString problem = rotor::RotorNameProblem(newName);
    if (!problem.isEmpty()) {
        platform::MsgBox(problem, platform::vbExclamation);
        return;
    }
    const QString target = rotor::RotorFilePath(folder_, newName);
    const bool sameFile = target.compare(folder_ + name, Qt::CaseSensitive) == 0;
    if (!sameFile && QFile::exists(target) &&
        platform::MsgBox(QStringLiteral("%1 exists already. Replace it?").arg(newName), platform::vbYesNo | platform::vbQuestion) !=
            platform::vbYes)
        return;
    rotor::clsSCRCOMP copy;
    std::string error;
    bool ok = copy.LoadSCRCOMP((folder_ + name).toStdString(), &error);
    if (ok) {
        copy.ID = newName.toStdString();
        ok = copy.SaveSCRCOMP(target.toStdString(), &error);
    }
    if (!ok) {
        platform::MsgBox(QString::fromStdString(error), platform::vbExclamation);
        return;
    }
    Scrcomp = copy;
    showListAfresh();
}

void frmSCRCOMPMain::Command2_Click()
{
    frmSCRCOMPSettings dlg(this, DLS1.get());
    dlg.exec();
}
