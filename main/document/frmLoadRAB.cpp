#include "document/frmLoadRAB.h"

#include "common/textparser/Parser.h"
#include "core/MainWindowLink.h"
#include "document/ImportSupport.h"
#include "document/ImportDialogSupport.h"
#include "document/RabProfileReader.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

using engine::KeyText;

frmLoadRAB::frmLoadRAB(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(KeyText(QStringLiteral("RABL00"), QStringLiteral("Load a RAB file with a screw compressor profile")));

    Frame1 = new QGroupBox(QStringLiteral("Parameters"), this);
    labFileName = new QLabel(Frame1);
    labFileName->setFrameShape(QFrame::Box);
    labFileName->setMinimumWidth(320);
    Command1 = new QPushButton(style()->standardIcon(QStyle::SP_DirOpenIcon), QString(), Frame1);
    Command1->setToolTip(KeyText(QStringLiteral("G39"), QStringLiteral("Choose file")));
    Option1[0] = new QRadioButton(QStringLiteral("Helix LEFT"), Frame1);
    Option1[1] = new QRadioButton(QStringLiteral("Helix Right"), Frame1);
    labLead = new QLabel(QStringLiteral("Lead"), Frame1);
    txtLead = new QLineEdit(QStringLiteral("200"), Frame1);
    txtLead->setAlignment(Qt::AlignRight);
    OKButton = new QPushButton(KeyText(QStringLiteral("G04"), QStringLiteral("OK")), this);
    OKButton->setDefault(true);
    CancelButton = new QPushButton(KeyText(QStringLiteral("G05"), QStringLiteral("Cancel")), this);

    auto* grid = new QGridLayout(Frame1);
    grid->addWidget(labFileName, 0, 0, 1, 2);
    grid->addWidget(Command1, 0, 2);
    grid->addWidget(Option1[0], 1, 0);
    grid->addWidget(Option1[1], 2, 0);
    grid->addWidget(labLead, 1, 1);
    grid->addWidget(txtLead, 2, 1, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(engine::ButtonRow(CancelButton, OKButton));

    connect(Command1, &QPushButton::clicked, this, &frmLoadRAB::Command1_Click);
    connect(OKButton, &QPushButton::clicked, this, &frmLoadRAB::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    OKButton->setEnabled(false);
    Option1[0]->setChecked(true);
    engine::CentreOnScreen(*this);
}

int frmLoadRAB::Open(QWidget* owner)
{
    frmLoadRAB dialog(owner);
    return dialog.exec();
}

bool frmLoadRAB::ChooseFile()
{
    return document::ChooseFileInto(*labFileName, QStringLiteral("File RAB (*.RAB)|*.rab|Tutti file (*.*)|*.*"));
}

void frmLoadRAB::Command1_Click() { OKButton->setEnabled(ChooseFile()); }

bool frmLoadRAB::OKButton_Click()
{
    double lead = 0;
    if (!document::NumberFieldValue(*txtLead, lead))
        return false;
    const int done = LoadRab(labFileName->text(), lead, Option1[0]->isChecked() ? 1 : 0);
    accept();
    return done == 1;
}

int frmLoadRAB::LoadRab(const QString& fn, double Lead, int LeadIsLeft)
{
    std::vector<document::ImportedPoint> points;
    if (!document::ParseImportFile(fn, [&points](document::TextLines& lines, QString& reason) {
            return document::ReadRabProfile(lines, points, reason);
        }))
        return 0;
    // A file without point lines makes nothing, as any file without points.
    if (points.empty()) {
        document::ReportNoPoints();
        return 0;
    }
    textparser::Parser parser;
    parser.StringToParse = fn;
    const QString name = parser.GetFileNameOnly(false);
    // The curve is named after the file.
    if (!engine::AcceptNewName(name))
        return 0;

    core::MainWindowLink& main = *core::mainWindow();
    plotwerk::Draw2D& d = main.Draw2D1();
    d.InitPSeq();
    document::AppendPoints(d, points);
    d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
    d.SetBoolProp(QStringLiteral("ConnectPoints"), true);
    d.SetBoolProp(QStringLiteral("Visible"), true);
    d.SavePseq(name);
    d.LoadPseqName(name);
    // The saved element is the current object: its normals change in place.
    if (d.CountLines() > 0)
        d.IJtoIJK(Lead, LeadIsLeft == 1 ? QStringLiteral("L") : QStringLiteral("R"));
    main.ActiveName() = name;
    main.List_UpDate();
    return 1;
}
