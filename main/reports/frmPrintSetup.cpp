#include "reports/frmPrintSetup.h"

#include "core/ProgramValues.h"
#include "core/modOthers_ui.h"
#include "document/CommonDialog.h"
#include "drawcontrol/PrinterDevice.h"
#include "drawcontrol/VirtualPdfPrinter.h"
#include "engine/DialogSupport.h"
#include "platform/msgbox/MsgBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

struct TraceFieldItem {
    const char* key;
    const char* caption;
};
constexpr TraceFieldItem kTraceFieldItems[] = {{"WKP01", "Part Name"},   {"WKP02", "Drawing"},
                                               {"WKP03", "Order"},       {"WKP04", "Part Number"},
                                               {"WKP05", "Operator"},    {"WKP06", "Note"}};

QString setupKeyText(const char* key, const char* fallback)
{
    return engine::KeyText(QString::fromLatin1(key), QString::fromLatin1(fallback));
}

} // namespace

QString WithTraceField(const QString& fileName, int index)
{
    QString name = fileName;
    name.remove(QStringLiteral(".pdf"));
    return name + QStringLiteral("_$W%1$.pdf").arg(index + 1);
}

frmPrintSetup::frmPrintSetup(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(setupKeyText("PRN01", "Dialog Caption"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    Frame1 = new QGroupBox(setupKeyText("PRN02", "Mode"), this);
    auto* modes = new QHBoxLayout(Frame1);
    auto* group = new QButtonGroup(this);
    Option1[0] = new QRadioButton(setupKeyText("PRN03", "Printer"), Frame1);
    Option1[1] = new QRadioButton(setupKeyText("PRN04", "PDF File"), Frame1);
    for (int i = 0; i < 2; ++i) {
        modes->addWidget(Option1[i]);
        group->addButton(Option1[i], i);
    }

    Frame2 = new QGroupBox(setupKeyText("PRN03", "Printers"), this);
    List1 = new QListWidget(Frame2);
    (new QVBoxLayout(Frame2))->addWidget(List1);

    Frame3 = new QGroupBox(setupKeyText("PRN04", "PDF File"), this);
    Label1 = new QLabel(Frame3);
    Label1->setFrameShape(QFrame::Box);
    Label1->setWordWrap(true);
    Label1->setMinimumHeight(40);
    Command1 = new QPushButton(setupKeyText("PRN05", "Select / Edit  File Name"), Frame3);
    Command2 = new QPushButton(setupKeyText("PRN09", "Add Tracefields..."), Frame3);
    Check1 = new QCheckBox(setupKeyText("PRN06", "Open the file with the pre-defined program"), Frame3);
    Check2 = new QCheckBox(setupKeyText("PRN07", "Ask for file name, when running macro"), Frame3);
    Check3 = new QCheckBox(setupKeyText("PRN08", "Do not add Date/Time stamp to the file name"), Frame3);
    auto* pdf = new QVBoxLayout(Frame3);
    pdf->addWidget(Label1);
    auto* fileButtons = new QHBoxLayout;
    fileButtons->addWidget(Command1);
    fileButtons->addWidget(Command2);
    pdf->addLayout(fileButtons);
    for (QCheckBox* c : {Check1, Check2, Check3})
        pdf->addWidget(c);

    mnuData = new QMenu(this);
    for (int i = 0; i < 6; ++i) {
        QAction* a = mnuData->addAction(setupKeyText(kTraceFieldItems[i].key, kTraceFieldItems[i].caption));
        connect(a, &QAction::triggered, this, [this, i] { mnuDataP_Click(i); });
    }

    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CancelButton);
    buttons->addWidget(OKButton);
    buttons->addStretch();

    // The two frames share one place: one of them is shown.
    auto* all = new QVBoxLayout(this);
    all->addWidget(Frame1);
    all->addWidget(Frame2);
    all->addWidget(Frame3);
    all->addLayout(buttons);

    core::PdfPrinterInstalled = false;
    Option1_Click(0);
    const QString current = core::CurrentPrinterName.isEmpty() ? plotwerk::PrinterDevice().deviceName()
                                                                : core::CurrentPrinterName;
    for (const QString& name : plotwerk::PrinterDevice::printerNames()) {
        List1->addItem(name);
        if (name == current)
            List1->setCurrentRow(List1->count() - 1);
        if (name == plotwerk::VirtualPdfPrinter::deviceName())
            core::PdfPrinterInstalled = true;
    }
    Command2->setEnabled(false);

    connect(group, &QButtonGroup::idClicked, this, &frmPrintSetup::Option1_Click);
    connect(Command1, &QPushButton::clicked, this, &frmPrintSetup::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, [this] { mnuData->popup(Command2->mapToGlobal(QPoint(0, Command2->height()))); });
    connect(OKButton, &QPushButton::clicked, this, &frmPrintSetup::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    resize(420, 360);
    engine::CentreOnScreen(*this);
}

void frmPrintSetup::Option1_Click(int index)
{
    if (index == 1 && !core::PdfPrinterInstalled) {
        platform::MsgBox(QStringLiteral("PDFCreator is not installed! Please install it first!"));
        index = 0;
    }
    Option1[index]->setChecked(true);
    Frame2->setVisible(index == 0);
    Frame3->setVisible(index == 1);
}

void frmPrintSetup::Command1_Click()
{
    document::CommonDialog cd;
    cd.FileName = Label1->text();
    cd.Filter = QStringLiteral("Portable Document Format (*.PDF)|*.pdf|Tutti file (*.*)|*.*");
    if (!cd.ShowSave(this))
        return;
    Label1->setText(cd.FileName);
    Command2->setEnabled(true);
}

void frmPrintSetup::mnuDataP_Click(int index) { Label1->setText(WithTraceField(Label1->text(), index)); }

void frmPrintSetup::OKButton_Click()
{
    const QString name = QStringLiteral("PrinterSettings");
    if (Option1[0]->isChecked()) {
        // An empty printer list records nothing and changes nothing.
        QListWidgetItem* chosen = List1->currentItem();
        if (chosen) {
            engine::RecordMacro(name, QStringLiteral("Start"), QStringLiteral("Printer"), chosen->text());
            engine::RecordMacro(name, QStringLiteral("End"));
            modOthers::SelectPrinterByName(chosen->text());
        }
    } else {
        const auto flag = [](const QCheckBox* c) { return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); };
        engine::RecordMacro(name, QStringLiteral("Start"), QStringLiteral("PDF"), Label1->text(), flag(Check1),
                            flag(Check2), flag(Check3));
        engine::RecordMacro(name, QStringLiteral("End"));
    }
    accept();
}
