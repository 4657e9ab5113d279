#include "autoconstruct/frmAutoConstruct.h"

#include "autoconstruct/DialogFields.h"

#include "autoconstruct/EngineSegmentation.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "platform/msgbox/MsgBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kAutoTestPrefix = QStringLiteral("$Dummy_");
const QString kAutoAmpKey = QStringLiteral("TestAmpAutoConstruct");

QLineEdit* rightAlignedAutoField(const QString& text, QWidget* parent)
{
    auto* field = new QLineEdit(text, parent);
    field->setAlignment(Qt::AlignRight);
    return field;
}

} // namespace

frmAutoConstruct::frmAutoConstruct(QWidget* parent) : QDialog(parent)
{
    using engine::KeyText;
    setWindowTitle(KeyText(QStringLiteral("AUTO"), QStringLiteral("Dialog Caption")));
    labCalcType = new QLabel(KeyText(QStringLiteral("AUTO09"), QStringLiteral("Calculation Type")), this);
    comboCalcType = new QComboBox(this);
    comboCalcType->addItem(QStringLiteral("Form Limit"));
    comboCalcType->setCurrentIndex(0);

    Frame1 = new QGroupBox(KeyText(QStringLiteral("AUTO01"), QStringLiteral("Parameters")), this);
    txtPrefix = new QLineEdit(QStringLiteral("Auto"), Frame1);
    txtMaxForm = rightAlignedAutoField(engine::UserNumberText(0.01), Frame1);
    txtMaxRad = rightAlignedAutoField(QStringLiteral("20"), Frame1);
    txtInitPoints = rightAlignedAutoField(engine::UserNumberText(0.1), Frame1);
    txtInitPoints->setVisible(false);
    auto* form1 = new QFormLayout(Frame1);
    form1->addRow(KeyText(QStringLiteral("AUTO08"), QStringLiteral("Prefix for the element names")), txtPrefix);
    form1->addRow(KeyText(QStringLiteral("AUTO03"), QStringLiteral("Maximum permitted form error")), txtMaxForm);
    form1->addRow(KeyText(QStringLiteral("AUTO04"), QStringLiteral("Maximum Radius for circle segments")), txtMaxRad);

    Frame2 = new QGroupBox(KeyText(QStringLiteral("AUTO07"), QStringLiteral("Progress")), this);
    ProgressBar1 = new QProgressBar(Frame2);
    Label1 = new QLabel(KeyText(QStringLiteral("AUTO05"), QString()), Frame2);
    Label2 = new QLabel(KeyText(QStringLiteral("AUTO06"), QString()), Frame2);
    auto* form2 = new QVBoxLayout(Frame2);
    form2->addWidget(ProgressBar1);
    form2->addWidget(Label1);
    form2->addWidget(Label2);
    Frame2->setVisible(false);

    Frame3 = new QGroupBox(QStringLiteral("Test"), this);
    QString amp = engine::DefaultsSetting(kAutoAmpKey);
    txtAmp = rightAlignedAutoField(engine::IsNumericText(amp) ? amp : QStringLiteral("20"), Frame3);
    Command1 = new QPushButton(QStringLiteral("Test"), Frame3);
    auto* row3 = new QHBoxLayout(Frame3);
    row3->addWidget(new QLabel(QStringLiteral("Error Amplification"), Frame3));
    row3->addWidget(txtAmp);
    row3->addWidget(Command1);

    Frame4 = new QGroupBox(QStringLiteral("Options"), this);
    chkIntPnt = new QCheckBox(QStringLiteral("Create interruption points"), Frame4);
    txtIntPnt = new QLineEdit(QStringLiteral("INT_"), Frame4);
    auto* row4 = new QHBoxLayout(Frame4);
    row4->addWidget(chkIntPnt);
    row4->addWidget(txtIntPnt);
    Frame4->setVisible(!core::MacroRecordingFlag);

    OKButton = new QPushButton(KeyText(QStringLiteral("G04"), QStringLiteral("OK")), this);
    CancelButton = new QPushButton(KeyText(QStringLiteral("G05"), QStringLiteral("Cancel")), this);
    auto* layout = new QVBoxLayout(this);
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(labCalcType);
    typeRow->addWidget(comboCalcType);
    layout->addLayout(typeRow);
    layout->addWidget(Frame1);
    layout->addWidget(Frame2);
    layout->addWidget(Frame3);
    layout->addWidget(Frame4);
    layout->addLayout(engine::ButtonRow(CancelButton, OKButton));

    connect(OKButton, &QPushButton::clicked, this, &frmAutoConstruct::OKButton_Click);
    connect(Command1, &QPushButton::clicked, this, &frmAutoConstruct::Command1_Click);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    engine::PlaceTopLeft(*this);
}

frmAutoConstruct::~frmAutoConstruct() { Unload(); }

frmAutoConstruct* frmAutoConstruct::Open(QWidget* owner)
{
    auto* dialog = new frmAutoConstruct(owner);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return dialog;
}

bool frmAutoConstruct::AutoConstructObjects(bool Test)
{
    double initPoints = 0, maxForm = 0, maxRad = 0;
    const struct {
        QLineEdit* field;
        bool ok;
    } checks[] = {
        {txtInitPoints, engine::IsNumericText(txtInitPoints->text(), &initPoints)},
        {txtMaxForm, engine::IsNumericText(txtMaxForm->text(), &maxForm)},
        {txtMaxRad, engine::IsNumericText(txtMaxRad->text(), &maxRad)},
        {txtMaxForm, maxForm > 0},
        {txtMaxRad, maxRad > 0},
    };
    for (const auto& c : checks) {
        if (c.ok)
            continue;
        return autoconstruct::RefuseNumberField(c.field);
    }
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    if (!Test) {
        engine::RecordMacro(QStringLiteral("AutoConstruct"), QStringLiteral("Start"), d.GetPSeqName(),
                            QString::number(comboCalcType->currentIndex()), txtInitPoints->text(), txtMaxForm->text(),
                            txtMaxRad->text(), txtPrefix->text());
        engine::RecordMacro(QStringLiteral("AutoConstruct"), QStringLiteral("End"));
    }
    if (comboCalcType->currentIndex() != 0)
        return false;
    const QString source = main->ActiveName();
    if (Test) {
        QStringList made;
        const bool ran = autoconstruct::AutoSearchCRV(source, maxForm, maxRad, kAutoTestPrefix, QString(), &made);
        testMade_ << made;
        double amp = 0;
        const bool ampGiven = engine::IsNumericText(txtAmp->text(), &amp);
        for (const QString& name : std::as_const(made)) {
            if (!d.LoadPseqName(name) || d.GetStringProp(QStringLiteral("EleType")) != QLatin1String("CRV"))
                continue;
            d.SetBoolProp(QStringLiteral("Visible"), true);
            if (ampGiven)
                d.SetDoubleProp(QStringLiteral("Amp"), amp);
        }
        return ran;
    }
    const bool ran = autoconstruct::AutoSearchCRV(source, maxForm, maxRad, txtPrefix->text(), txtIntPnt->text());
    done(QDialog::Accepted);
    return ran;
}

bool frmAutoConstruct::OKButton_Click()
{
    if (!chkIntPnt->isChecked())
        txtIntPnt->clear();
    return AutoConstructObjects(false);
}

void frmAutoConstruct::Command1_Click()
{
    core::MainWindowLink* main = core::mainWindow();
    const QString noted = main->Draw2D1().GetPSeqName();
    removeTestElements();
    AutoConstructObjects(true);
    main->Draw2D1().LoadPseqName(noted);
    main->ActiveName() = noted;
    main->DrawP(false);
}

void frmAutoConstruct::ShowProgress(int value, int maximum, int lines, int circles)
{
    Frame1->setVisible(false);
    Frame2->setVisible(true);
    ProgressBar1->setRange(0, maximum);
    ProgressBar1->setValue(std::min(value, maximum));
    Label1->setText(engine::KeyText(QStringLiteral("AUTO06"), QStringLiteral("Lines: ")) + QString::number(lines));
    Label2->setText(engine::KeyText(QStringLiteral("AUTO05"), QStringLiteral("Circles: ")) + QString::number(circles));
    if (isVisible())
        repaint();
}

void frmAutoConstruct::removeTestElements()
{
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    for (const QString& name : std::as_const(testMade_))
        d.DeletePseqName(name);
    testMade_.clear();
}

void frmAutoConstruct::Unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    engine::SaveDefaultsSetting(kAutoAmpKey, txtAmp->text());
    removeTestElements();
    if (core::MainWindowLink* main = core::mainWindow())
        main->List_UpDate();
}

void frmAutoConstruct::done(int result)
{
    Unload();
    QDialog::done(result);
}
