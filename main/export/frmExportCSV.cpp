#include "export/frmExportCSV.h"

#include "core/MainWindowLink.h"
#include "document/CommonDialog.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "export/ResultFileSupport.h"
#include "export/ScopeList.h"
#include "platform/msgbox/MsgBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using engine::KeyText;

namespace {

const QString kExportCsvScopeKey = QStringLiteral("ExportCSV_Sel");

bool reportCsvOutcome(bool ok, const QString& why)
{
    if (!ok)
        engine::ReportFailure(exports::PointExportFailure(why));
    return ok;
}

bool exportCsvChosenTo(const QString& target, int scope, const exports::CsvColumns& columns)
{
    bool written = false;
    QString why;
    return reportCsvOutcome(exports::ExportCsvChosen(core::mainWindow()->Draw2D1(), target, scope, columns, &written, &why),
                            why);
}

} // namespace

frmExportCSV::frmExportCSV(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(KeyText(QStringLiteral("EXPCSV"), QStringLiteral("Export CSV")));
    Frame1 = new QGroupBox(KeyText(QStringLiteral("EXPCSV01"), QStringLiteral("Export Options")), this);
    labExport = new QLabel(KeyText(QStringLiteral("EXPCSV0100"), QStringLiteral("Export")), Frame1);
    Combo1 = new QComboBox(Frame1);
    exports::FillScopeList(Combo1, QStringLiteral("EXPCSV01"));
    bool numeric = false;
    const int stored = engine::DefaultsSetting(kExportCsvScopeKey).toInt(&numeric);
    if (numeric && stored >= 0 && stored <= 2)
        Combo1->setCurrentIndex(stored);

    static const char* const boxes[exports::kCsvColumnCount] = {"Number", "X", "Y", "Z", "I", "J", "K", "Dev.", "UT", "LT"};
    const exports::CsvColumns defaults = exports::DefaultCsvColumns();
    auto* grid = new QGridLayout(Frame1);
    grid->addWidget(labExport, 0, 0);
    grid->addWidget(Combo1, 0, 1);
    for (int k = 0; k < exports::kCsvColumnCount; ++k) {
        Check1[size_t(k)] = new QCheckBox(QString::fromLatin1(boxes[k]), Frame1);
        Check1[size_t(k)]->setChecked(true);
        Text1[size_t(k)] = new QLineEdit(defaults[size_t(k)].heading, Frame1);
        grid->addWidget(Check1[size_t(k)], k + 1, 0);
        grid->addWidget(Text1[size_t(k)], k + 1, 1);
    }
    Check2 = new QCheckBox(QStringLiteral("Add date to the file name"), Frame1);
    grid->addWidget(Check2, exports::kCsvColumnCount + 1, 0, 1, 2);

    CancelButton = new QPushButton(KeyText(QStringLiteral("G05"), QStringLiteral("Cancel")), this);
    OKButton = new QPushButton(KeyText(QStringLiteral("G07"), QStringLiteral("Save To..")), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(engine::ButtonRow(CancelButton, OKButton));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(OKButton, &QPushButton::clicked, this, &frmExportCSV::OKButton_Click);
    engine::CentreOnScreen(*this);
}

bool frmExportCSV::OKButton_Click()
{
    document::CommonDialog dialog;
    dialog.Filter = QStringLiteral("CSV file (*.CSV)|*.csv|Tutti file (*.*)|*.*");
    if (!dialog.ShowSave(this))
        return false;
    const QString chosen = dialog.FileName;
    const int scope = Combo1->currentIndex();
    engine::SaveDefaultsSetting(kExportCsvScopeKey, QString::number(scope));
    exports::CsvColumns columns;
    for (int k = 0; k < exports::kCsvColumnCount; ++k)
        columns[size_t(k)] = {Check1[size_t(k)]->isChecked(), Text1[size_t(k)]->text()};
    const bool addDate = Check2->isChecked();

    // The file dialog confirmed the chosen name; the one written may differ and exist.
    const QString target = exports::CsvChosenPath(chosen, addDate, exports::ExportNow());
    if (QFileInfo(target) != QFileInfo(chosen) && QFileInfo::exists(target)
        && platform::MsgBox(QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(target),
                            platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2)
               != platform::vbYes)
        return false;

    if (!exportCsvChosenTo(target, scope, columns))
        return false;
    const QString one = QStringLiteral("1");
    const QString zero = QStringLiteral("0");
    engine::RecordMacro(QStringLiteral("ExportCSV1"), QStringLiteral("Start"), chosen, QString::number(scope),
                        core::mainWindow()->Draw2D1().GetPSeqName(), addDate ? one : zero);
    for (int k = 0; k < exports::kCsvColumnCount; ++k)
        engine::RecordMacro(QStringLiteral("  ExportCSV1"), exports::CsvColumnKeyword(k), columns[size_t(k)].on ? one : zero,
                            columns[size_t(k)].heading);
    engine::RecordMacro(QStringLiteral("ExportCSV1"), QStringLiteral("End"));
    accept();
    return true;
}

bool frmExportCSV::ExportCSV1(const QString& fn, int Opt, const exports::CsvColumns& columns, bool AddDate)
{
    return exportCsvChosenTo(exports::CsvChosenPath(fn, AddDate, exports::ExportNow()), Opt, columns);
}

bool frmExportCSV::ExportCSV(const QString& fn, int Opt)
{
    bool written = false;
    QString why;
    return reportCsvOutcome(exports::ExportCsvFixed(core::mainWindow()->Draw2D1(), fn, Opt, &written, &why), why);
}
