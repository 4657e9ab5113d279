#include "generate/frmGenAxi.h"

#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/modMath.h"
#include "core/modOthers_pick.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "generate/GenerateSupport.h"
#include "generate/GeneratedCurve.h"
#include "platform/numtext/NumText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using engine::KeyText;

frmGenAxi::frmGenAxi(QWidget* parent) : CurveGeneratorDialog(QStringLiteral("GenerateLine"), parent)
{
    Frame1 = nameFrame;
    Label5 = nameLabel;
    Combo6 = spacingList;
    Frame2 = new QGroupBox(this);
    Combo1 = new QComboBox(Frame2);
    (new QVBoxLayout(Frame2))->addWidget(Combo1);
    Frame3 = new QGroupBox(this);
    Label1 = new QLabel(Frame3);
    txtX1 = generate::NumberField(QString(), Frame3);
    txtY1 = generate::NumberField(QString(), Frame3);
    Combo4 = new QComboBox(Frame3);
    Label2 = new QLabel(Frame3);
    txtX2 = generate::NumberField(QString(), Frame3);
    txtY2 = generate::NumberField(QString(), Frame3);
    Combo5 = new QComboBox(Frame3);
    labIO = new QLabel(Frame3);
    auto* grid = new QGridLayout(Frame3);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(txtX1, 0, 1);
    grid->addWidget(txtY1, 0, 2);
    grid->addWidget(Combo4, 0, 3);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(txtX2, 1, 1);
    grid->addWidget(txtY2, 1, 2);
    grid->addWidget(Combo5, 1, 3);
    grid->addWidget(Combo6, 2, 0);
    grid->addWidget(txtPD, 2, 1);
    grid->addWidget(labIO, 3, 0);
    grid->addWidget(Combo3, 3, 1, 1, 2);
    grid->addWidget(chkNoFirstPoint, 4, 0, 1, 3);
    finishLayout({Frame2, Frame3});

    connect(Combo1, &QComboBox::currentIndexChanged, this, &frmGenAxi::Combo1_Click);
    connect(Combo4, &QComboBox::activated, this, &frmGenAxi::Combo4_Click);
    connect(Combo5, &QComboBox::activated, this, &frmGenAxi::Combo5_Click);
    connect(OKButton, &QPushButton::clicked, this, &frmGenAxi::OKButton_Click_Macro);
    recordOnFocusLost(txtX1, QStringLiteral("X1"), [this] { return txtX1->text(); });
    recordOnFocusLost(txtY1, QStringLiteral("Y1"), [this] { return txtY1->text(); });
    recordOnFocusLost(txtX2, QStringLiteral("X2"), [this] { return txtX2->text(); });
    recordOnFocusLost(txtY2, QStringLiteral("Y2"), [this] { return txtY2->text(); });
    recordOnFocusLost(Combo4, QStringLiteral("Source1"), [this] { return Combo4->currentText(); });
    recordOnFocusLost(Combo5, QStringLiteral("Source2"), [this] { return Combo5->currentText(); });
    LoadStep(true);
    engine::CentreOnScreen(*this);
}

frmGenAxi* frmGenAxi::Open(QWidget* owner) { return generate::OpenDialog<frmGenAxi>(owner, true); }

void frmGenAxi::LoadStep(bool fill)
{
    setWindowTitle(KeyText(QStringLiteral("GAX"), QStringLiteral("Generate points on line")));
    if (fill) {
        Combo1->addItems({KeyText(QStringLiteral("GAX0201"), QStringLiteral("First and last point")),
                          KeyText(QStringLiteral("GAX0202"), QStringLiteral("First point, angle and length"))});
        // Entry 0 turns the normals to the right of the segment, away from material on its left.
        Combo3->addItems({KeyText(QStringLiteral("ACNO10"), QStringLiteral("Material on left")),
                          KeyText(QStringLiteral("ACNO11"), QStringLiteral("Material on right"))});
        Combo6->addItems({KeyText(QStringLiteral("GAX0404"), QStringLiteral("Density (points/mm)")),
                          KeyText(QStringLiteral("GAX0404A"), QStringLiteral("Number of points"))});
    }
    Combo1->setCurrentIndex(0);
    Combo1_Click();
    Combo3->setCurrentIndex(0);
    Combo6->setCurrentIndex(0);
    Frame1->setTitle(KeyText(QStringLiteral("GAX01"), QStringLiteral("Name")));
    Label5->setText(KeyText(QStringLiteral("GAX01"), QStringLiteral("Name")));
    Frame2->setTitle(KeyText(QStringLiteral("GAX02"), QStringLiteral("Definition")));
    Frame3->setTitle(KeyText(QStringLiteral("GAX03"), QStringLiteral("Parameters")));
    Label1->setText(KeyText(QStringLiteral("GAX0401"), QStringLiteral("First point co-ordinates")));
    labIO->setText(KeyText(QStringLiteral("GAX0405"), QStringLiteral("Material side")));
    chkNoFirstPoint->setText(KeyText(QStringLiteral("GAX0406"), QStringLiteral("No first point")));
    OKButton->setText(KeyText(QStringLiteral("GAX04"), QStringLiteral("Generate")));
    fillElementLists({Combo2, Combo4, Combo5});
    txtPD->setText(QStringLiteral("1"));
    txtX1->setText(QStringLiteral("0"));
    txtX2->setText(QStringLiteral("10"));
    txtY1->setText(QStringLiteral("0"));
    txtY2->setText(QStringLiteral("10"));
    ProposeName();
    record(QStringLiteral("Start"));
}

void frmGenAxi::Combo1_Click()
{
    const bool angleAndLength = Combo1->currentIndex() == 1;
    Label2->setText(angleAndLength ? KeyText(QStringLiteral("GAX0403"), QStringLiteral("Angle / Length"))
                                   : KeyText(QStringLiteral("GAX0402"), QStringLiteral("Last point co-ordinates")));
    Combo5->setVisible(!angleAndLength);
}

void frmGenAxi::takeSource(QComboBox* list, bool firstRow, QLineEdit* a, QLineEdit* b)
{
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    main->DrawP(false);
    if (!d.LoadPseqName(list->currentText()))
        return;
    modOthers::DrawElementHighlight(255);
    double pa = 0, pb = 0;
    if (generate::SourcePoint(d, list->currentText(), core::CurrentWorkPlane, firstRow, pa, pb)) {
        a->setText(generate::GeneratedShownValue(pa));
        b->setText(generate::GeneratedShownValue(pb));
    }
}

void frmGenAxi::Combo4_Click() { takeSource(Combo4, false, txtX1, txtY1); }

void frmGenAxi::Combo5_Click()
{
    record(QStringLiteral("Source2"), {Combo5->currentText()});
    takeSource(Combo5, true, txtX2, txtY2);
}

bool frmGenAxi::OKButton_Click_Macro()
{
    if (!nameAccepted())
        return false;
    const QString name = Combo2->currentText();
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, p = 0;
    if (!generate::ArgumentValues({txtX1->text(), txtY1->text(), txtX2->text(), txtY2->text(), txtPD->text()},
                                  {&x1, &y1, &x2, &y2, &p}))
        return false;
    const int side = Combo3->currentIndex() == 0 ? -1 : 1;
    const bool skipFirst = chkNoFirstPoint->isChecked();
    const bool byDensity = Combo6->currentIndex() == 0;
    const bool angleAndLength = Combo1->currentIndex() == 1;
    double ex = x2, ey = y2;
    if (angleAndLength) {
        ex = x1 + modMath::CosDeg(x2) * y2;
        ey = y1 + modMath::SinDeg(x2) * y2;
    }
    const QString plane = core::CurrentWorkPlane;
    if (!generate::AppendGeneratedRows(name, [&] {
            if (byDensity)
                modMath::GenerateLinePoints(x1, y1, ex, ey, p, side, skipFirst, plane);
            else
                modMath::GenerateLinePointsByCount(x1, y1, ex, ey, p, side, skipFirst, plane);
        }))
        return false;
    // The next segment starts where this one ended.
    if (angleAndLength) {
        txtX1->setText(numtext::FileToUser(numtext::NumberText(ex)));
        txtY1->setText(numtext::FileToUser(numtext::NumberText(ey)));
    } else {
        txtX1->setText(txtX2->text());
        txtY1->setText(txtY2->text());
    }
    if (core::MacroRecordingFlag) {
        record(QStringLiteral("Created"),
               {name, QString::number(Combo1->currentIndex()), QString::number(Combo6->currentIndex()), txtPD->text(),
                QString::number(Combo3->currentIndex()),
                chkNoFirstPoint->isChecked() ? QStringLiteral("1") : QStringLiteral("0")});
        record(QStringLiteral("End"));
        LoadStep(false);
    }
    return true;
}

bool frmGenAxi::replayLine(const QString& arg1, const QStringList& args)
{
    const auto arg = [&args](int k) { return k < args.size() ? args[k] : QString(); };
    if (arg1 == QLatin1String("X1"))
        txtX1->setText(replayedFieldText(arg(0)));
    else if (arg1 == QLatin1String("Y1"))
        txtY1->setText(replayedFieldText(arg(0)));
    else if (arg1 == QLatin1String("X2"))
        txtX2->setText(replayedFieldText(arg(0)));
    else if (arg1 == QLatin1String("Y2"))
        txtY2->setText(replayedFieldText(arg(0)));
    else if (arg1 == QLatin1String("Source1"))
        return chooseRecorded(Combo4, arg(0));
    else if (arg1 == QLatin1String("Source2"))
        return chooseRecorded(Combo5, arg(0));
    else if (arg1 == QLatin1String("Created")) {
        Combo2->setEditText(arg(0));
        if (!selectRecorded({{Combo1, arg(1)}, {Combo6, arg(2)}, {Combo3, arg(4)}}, chkNoFirstPoint, arg(5)))
            return false;
        txtPD->setText(replayedFieldText(arg(3)));
        return OKButton_Click_Macro();
    }
    return true;
}
