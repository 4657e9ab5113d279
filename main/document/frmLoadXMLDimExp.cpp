#include "document/frmLoadXMLDimExp.h"

#include "common/textparser/QuotedHead.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "document/ImportSupport.h"
#include "document/ImportDialogSupport.h"
#include "document/XmlDimExport.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using engine::KeyText;

namespace {
const QString kCommand = QStringLiteral("LoadXMLExpDim");
}

frmLoadXMLDimExp::frmLoadXMLDimExp(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(KeyText(QStringLiteral("XMLDIM00"), QStringLiteral("Import of an XML Dimension Export")));

    labFileName = new QLabel(this);
    labFileName->setFrameShape(QFrame::Box);
    labFileName->setMinimumWidth(360);
    Command1 = new QPushButton(style()->standardIcon(QStyle::SP_DirOpenIcon), QString(), this);
    Command1->setToolTip(KeyText(QStringLiteral("G39"), QStringLiteral("Choose file")));
    Check1 = new QCheckBox(KeyText(QStringLiteral("G38"), QStringLiteral("Ask for file name")), this);
    List1 = new QListWidget(this);
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    OKButton = new QPushButton(KeyText(QStringLiteral("G04"), QStringLiteral("OK")), this);
    OKButton->setDefault(true);
    CancelButton = new QPushButton(KeyText(QStringLiteral("G05"), QStringLiteral("Cancel")), this);

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(labFileName, 1);
    fileRow->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fileRow);
    layout->addWidget(Check1);
    layout->addWidget(List1);
    layout->addLayout(engine::ButtonRow(CancelButton, OKButton));

    connect(Command1, &QPushButton::clicked, this, &frmLoadXMLDimExp::Command1_Click);
    connect(OKButton, &QPushButton::clicked, this, &frmLoadXMLDimExp::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    Check1->setVisible(core::MacroRecordingFlag);
    OKButton->setEnabled(false);
    engine::CentreOnScreen(*this);
}

int frmLoadXMLDimExp::Open(QWidget* owner)
{
    frmLoadXMLDimExp dialog(owner);
    return dialog.exec();
}

bool frmLoadXMLDimExp::ChooseFile()
{
    return document::ChooseFileInto(*labFileName, QStringLiteral("File XML (*.XML)|*.xml|Tutti file (*.*)|*.*"));
}

bool frmLoadXMLDimExp::FillList(const QString& fn)
{
    List1->clear();
    document::DimExportFile file;
    QString reason;
    if (!document::ReadDimExport(fn, file, reason)) {
        document::ReportImportFailure(reason);
        return false;
    }
    List1->addItems(file.listEntries());
    return true;
}

void frmLoadXMLDimExp::Command1_Click()
{
    const bool chosen = ChooseFile() && FillList(labFileName->text());
    OKButton->setEnabled(chosen);
}

void frmLoadXMLDimExp::OKButton_Click()
{
    const QString fn = labFileName->text();
    if (fn.isEmpty())
        return;
    // Entries of the "SCANS" group carry no tab and name no basic scan: they are listed only.
    QStringList names;
    for (int i = 0; i < List1->count(); ++i) {
        const QString entry = List1->item(i)->text();
        if (List1->item(i)->isSelected() && entry.contains(QLatin1Char('\t')))
            names << entry.section(QLatin1Char('\t'), 0, 0);
    }
    if (LoadXMLDimExp(fn, names)) {
        engine::RecordMacro(kCommand, QStringLiteral("Start"), fn,
                            Check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        for (const QString& name : names)
            engine::RecordMacro(kCommand, QStringLiteral("Load"), name);
        engine::RecordMacro(kCommand, QStringLiteral("End"));
    }
    accept();
}

bool frmLoadXMLDimExp::LoadXMLDimExp(const QString& fn, const QStringList& FeatNames)
{
    document::DimExportFile file;
    QString reason;
    if (!document::ReadDimExport(fn, file, reason)) {
        document::ReportImportFailure(reason);
        return false;
    }
    std::vector<const document::DimExportScan*> scans;
    for (const QString& name : FeatNames) {
        const document::DimExportScan* scan = file.lastBasicScan(name);
        if (!scan) {
            document::ReportImportFailure(
                KeyText(QStringLiteral("SIMP08"), QStringLiteral("The file %1 holds no scan \"%2\"."))
                    .arg(fn, textparser::QuotedHead(name)));
            return false;
        }
        // A scan without points makes nothing, as any file without points.
        if (scan->points.empty()) {
            document::ReportImportFailure(
                KeyText(QStringLiteral("MERRM18"), QStringLiteral("No points found!")) +
                QStringLiteral(" (%1: the scan \"%2\" holds no point)").arg(fn, textparser::QuotedHead(name)));
            return false;
        }
        // The curve takes the scan's ID as its name.
        if (!engine::AcceptNewName(scan->id))
            return false;
        scans.push_back(scan);
    }

    core::MainWindowLink& main = *core::mainWindow();
    plotwerk::Draw2D& d = main.Draw2D1();
    for (const document::DimExportScan* scan : scans) {
        d.InitPSeq();
        document::AppendPoints(d, scan->points);
        d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        d.SetBoolProp(QStringLiteral("Visible"), true);
        d.SetBoolProp(QStringLiteral("ConnectPoints"), true);
        d.SavePseq(scan->id);
        main.ActiveName() = scan->id;
    }
    main.List_UpDate();
    main.DrawP(true);
    return true;
}
