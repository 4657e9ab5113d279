#include "generate/frmGenCir.h"

#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/modMath.h"
#include "core/modOthers_pick.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "generate/GenerateSupport.h"
#include "generate/GeneratedCurve.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using engine::KeyText;

frmGenCir::frmGenCir(QWidget* parent) : CurveGeneratorDialog(QStringLiteral("GenerateCircle"), parent)
{
    Frame3 = nameFrame;
    Label5 = nameLabel;
    Combo5 = spacingList;
    Frame1 = new QGroupBox(this);
    Combo1 = new QComboBox(Frame1);
    (new QVBoxLayout(Frame1))->addWidget(Combo1);
    Frame2 = new QGroupBox(this);
    Label1 = new QLabel(Frame2);
    txtX = generate::NumberField(QString(), Frame2);
    txtY = generate::NumberField(QString(), Frame2);
    Combo4 = new QComboBox(Frame2);
    Label2 = new QLabel(Frame2);
    txtR = generate::NumberField(QString(), Frame2);
    Command1 = new QPushButton(QStringLiteral("/ 2"), Frame2);
    Label3 = new QLabel(Frame2);
    txtSA = generate::NumberField(QString(), Frame2);
    txtEA = generate::NumberField(QString(), Frame2);
    labIO = new QLabel(Frame2);
    auto* grid = new QGridLayout(Frame2);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(txtX, 0, 1);
    grid->addWidget(txtY, 0, 2);
    grid->addWidget(Combo4, 0, 3);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(txtR, 1, 1);
    grid->addWidget(Command1, 1, 2);
    grid->addWidget(Label3, 2, 0);
    grid->addWidget(txtSA, 2, 1);
    grid->addWidget(txtEA, 2, 2);
    grid->addWidget(Combo5, 3, 0);
    grid->addWidget(txtPD, 3, 1);
    grid->addWidget(labIO, 4, 0);
    grid->addWidget(Combo3, 4, 1, 1, 2);
    grid->addWidget(chkNoFirstPoint, 5, 0, 1, 3);
    finishLayout({Frame1, Frame2});

    connect(Combo4, &QComboBox::activated, this, &frmGenCir::Combo4_Click);
    connect(Command1, &QPushButton::clicked, this, &frmGenCir::Command1_Click);
    connect(OKButton, &QPushButton::clicked, this, &frmGenCir::OKButton_Click_Macro);
    recordOnFocusLost(txtX, QStringLiteral("X"), [this] { return txtX->text(); });
    recordOnFocusLost(txtY, QStringLiteral("Y"), [this] { return txtY->text(); });
    recordOnFocusLost(txtR, QStringLiteral("R"), [this] { return txtR->text(); });
    recordOnFocusLost(Combo4, QStringLiteral("Source"), [this] { return Combo4->currentText(); });
    LoadStep(true);
    engine::CentreOnScreen(*this);
}

frmGenCir* frmGenCir::Open(QWidget* owner) { return generate::OpenDialog<frmGenCir>(owner, true); }

void frmGenCir::LoadStep(bool fill)
{
    setWindowTitle(KeyText(QStringLiteral("GCI"), QStringLiteral("Generate points on circle")));
    if (fill) {
        Combo1->addItem(KeyText(QStringLiteral("GCI0201"), QStringLiteral("Center, radius, start and end angle")));
        Combo3->addItems({KeyText(QStringLiteral("G21"), QStringLiteral("External")),
                          KeyText(QStringLiteral("G20"), QStringLiteral("Internal"))});
        Combo5->addItems({KeyText(QStringLiteral("GCI0404"), QStringLiteral("Density (points/mm)")),
                          KeyText(QStringLiteral("GCI0404A"), QStringLiteral("Number of points"))});
    }
    Combo1->setCurrentIndex(0);
    Combo3->setCurrentIndex(0);
    Combo5->setCurrentIndex(0);
    Frame3->setTitle(KeyText(QStringLiteral("GCI01"), QStringLiteral("Name")));
    Label5->setText(KeyText(QStringLiteral("GCI01"), QStringLiteral("Name")));
    Frame1->setTitle(KeyText(QStringLiteral("GCI02"), QStringLiteral("Definition")));
    Frame2->setTitle(KeyText(QStringLiteral("GCI03"), QStringLiteral("Parameters")));
    Label1->setText(KeyText(QStringLiteral("GCI0401"), QStringLiteral("Center")));
    Label2->setText(KeyText(QStringLiteral("GCI0402"), QStringLiteral("Radius")));
    Label3->setText(KeyText(QStringLiteral("GCI0403"), QStringLiteral("Start / End Angle")));
    labIO->setText(KeyText(QStringLiteral("GCI0405"), QStringLiteral("Type")));
    chkNoFirstPoint->setText(KeyText(QStringLiteral("GCI0406"), QStringLiteral("No first point")));
    OKButton->setText(KeyText(QStringLiteral("GCI04"), QStringLiteral("Generate")));
    fillElementLists({Combo2, Combo4});
    txtX->setText(QStringLiteral("0"));
    txtY->setText(QStringLiteral("0"));
    txtR->setText(QStringLiteral("10"));
    txtPD->setText(QStringLiteral("1"));
    txtSA->setText(QStringLiteral("0"));
    txtEA->setText(QStringLiteral("360"));
    ProposeName();
    record(QStringLiteral("Start"));
}

void frmGenCir::Combo4_Click()
{
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    main->DrawP(false);
    if (!d.LoadPseqName(Combo4->currentText()))
        return;
    modOthers::DrawElementHighlight(255);
    double a = 0, b = 0;
    if (generate::SourcePoint(d, Combo4->currentText(), core::CurrentWorkPlane, false, a, b)) {
        txtX->setText(generate::GeneratedShownValue(a));
        txtY->setText(generate::GeneratedShownValue(b));
    }
}

void frmGenCir::Command1_Click()
{
    QString text = txtR->text();
    if (!generate::ScaleNumberText(text, 0.5))
        return;
    txtR->setText(text);
    record(QStringLiteral("R"), {text});
}

bool frmGenCir::OKButton_Click_Macro()
{
    if (!nameAccepted())
        return false;
    const QString name = Combo2->currentText();
    double xc = 0, yc = 0, sa = 0, ea = 0, r = 0, p = 0;
    if (!generate::ArgumentValues(
            {txtX->text(), txtY->text(), txtSA->text(), txtEA->text(), txtR->text(), txtPD->text()},
            {&xc, &yc, &sa, &ea, &r, &p}))
        return false;
    const int side = Combo3->currentIndex() == 0 ? 1 : -1;
    const bool skipFirst = chkNoFirstPoint->isChecked();
    const bool byDensity = Combo5->currentIndex() == 0;
    const QString plane = core::CurrentWorkPlane;
    if (!generate::AppendGeneratedRows(name, [&] {
            if (byDensity)
                modMath::GenerateArcPoints(xc, yc, r, sa, ea, p, side, skipFirst, plane);
            else
                modMath::GenerateArcPointsByCount(xc, yc, r, sa, ea, p, side, skipFirst, plane);
        }))
        return false;
    if (core::MacroRecordingFlag) {
        record(QStringLiteral("Created"),
               {name, QString::number(Combo1->currentIndex()), QString::number(Combo5->currentIndex()), txtSA->text(),
                txtEA->text(), txtPD->text(), QString::number(Combo3->currentIndex()),
                chkNoFirstPoint->isChecked() ? QStringLiteral("1") : QStringLiteral("0")});
        record(QStringLiteral("End"));
        LoadStep(false); // opens the next block
    }
    return true;
}

bool frmGenCir::replayLine(const QString& arg1, const QStringList& args)
{
    const auto arg = [&args](int k) { return k < args.size() ? args[k] : QString(); };
    if (arg1 == QLatin1String("X"))
        txtX->setText(replayedFieldText(arg(0)));
    else if (arg1 == QLatin1String("Y"))
        txtY->setText(replayedFieldText(arg(0)));
    else if (arg1 == QLatin1String("R"))
        txtR->setText(replayedFieldText(arg(0)));
    else if (arg1 == QLatin1String("Source"))
        return chooseRecorded(Combo4, arg(0));
    else if (arg1 == QLatin1String("Created")) {
        Combo2->setEditText(arg(0));
        if (!selectRecorded({{Combo1, arg(1)}, {Combo5, arg(2)}, {Combo3, arg(6)}}, chkNoFirstPoint, arg(7)))
            return false;
        txtSA->setText(replayedFieldText(arg(3)));
        txtEA->setText(replayedFieldText(arg(4)));
        txtPD->setText(replayedFieldText(arg(5)));
        return OKButton_Click_Macro();
    }
    return true;
}
