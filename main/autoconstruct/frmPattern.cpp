#include "autoconstruct/frmPattern.h"

#include "autoconstruct/CopyPatterns.h"
#include "autoconstruct/DialogFields.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"
#include "generate/GenerateSupport.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The whole number of a checked field, halves to even; a value beyond 32 bits is told as a
// field that is no number.
bool copyPatternCount(QLineEdit* field, int& value)
{
    double v = 0;
    return (generate::FieldValue(field->text(), v) && numtext::RoundToInt32(v, &value)) ||
           autoconstruct::RefuseNumberField(field);
}

} // namespace

frmPattern::frmPattern(QWidget* parent) : QDialog(parent)
{
    using engine::KeyText;
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    setWindowTitle(QStringLiteral("Pattern ") + d.GetPSeqName());
    labType = new QLabel(KeyText(QStringLiteral("PATTERN0"), QStringLiteral("Type")), this);
    comboType = new QComboBox(this);
    comboType->addItems({KeyText(QStringLiteral("PATTERN01"), QStringLiteral("Rectangular")),
                         KeyText(QStringLiteral("PATTERN06"), QStringLiteral("Polar"))});
    Frame1 = new QGroupBox(KeyText(QStringLiteral("PATTERN01"), QStringLiteral("Rectangular")), this);
    Frame2 = new QGroupBox(KeyText(QStringLiteral("PATTERN06"), QStringLiteral("Polar")), this);
    const QString plane = core::CurrentWorkPlane;
    const auto stepLabel = [&](const char* key, const char* design, QChar letter) {
        QString text = KeyText(QString::fromLatin1(key), QString::fromLatin1(design));
        return text.replace(QLatin1Char('%'), letter);
    };
    labNum = new QLabel(KeyText(QStringLiteral("PATTERN07"), QStringLiteral("Number of new objects")), Frame2);
    labStep = new QLabel(KeyText(QStringLiteral("PATTERN08"), QStringLiteral("Step")), Frame2);
    labStepX = new QLabel(stepLabel("PATTERN02", "Step in X", plane.isEmpty() ? QChar('X') : plane.front()), Frame1);
    labNumX = new QLabel(KeyText(QStringLiteral("PATTERN04"), QStringLiteral("Number of appl.")), Frame1);
    labStepY = new QLabel(stepLabel("PATTERN03", "Step in Y", plane.isEmpty() ? QChar('Y') : plane.back()), Frame1);
    labNumY = new QLabel(KeyText(QStringLiteral("PATTERN05"), QStringLiteral("Number of appl.")), Frame1);
    txtNum = generate::NumberField(QStringLiteral("3"), Frame2);
    txtStep = generate::NumberField(QStringLiteral("90"), Frame2);
    txtStepX = generate::NumberField(QStringLiteral("0"), Frame1);
    txtNumX = generate::NumberField(QStringLiteral("1"), Frame1);
    txtStepY = generate::NumberField(QStringLiteral("0"), Frame1);
    txtNumY = generate::NumberField(QStringLiteral("1"), Frame1);
    OKButton = new QPushButton(KeyText(QStringLiteral("G04"), QStringLiteral("OK")), this);
    CancelButton = new QPushButton(KeyText(QStringLiteral("G05"), QStringLiteral("Cancel")), this);

    auto* polar = new QGridLayout(Frame2);
    polar->addWidget(labNum, 0, 0);
    polar->addWidget(txtNum, 0, 1);
    polar->addWidget(labStep, 1, 0);
    polar->addWidget(txtStep, 1, 1);
    auto* grid = new QGridLayout(Frame1);
    const std::pair<QLabel*, QLineEdit*> rows[] = {{labStepX, txtStepX}, {labNumX, txtNumX}, {labStepY, txtStepY},
                                                   {labNumY, txtNumY}};
    for (int r = 0; r < 4; ++r) {
        grid->addWidget(rows[r].first, r, 0);
        grid->addWidget(rows[r].second, r, 1);
    }
    auto* top = new QHBoxLayout;
    top->addWidget(labType);
    top->addWidget(comboType);
    Frame01 = new autoconstruct::PatternSketch(autoconstruct::PatternSketch::Shape::Grid, this);
    Frame02 = new autoconstruct::PatternSketch(autoconstruct::PatternSketch::Shape::PencilOfLines, this);
    top->addWidget(Frame01);
    top->addWidget(Frame02);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Frame1);
    layout->addWidget(Frame2);
    layout->addLayout(engine::ButtonRow(CancelButton, OKButton));

    connect(comboType, &QComboBox::currentIndexChanged, this, &frmPattern::comboType_Click);
    connect(OKButton, &QPushButton::clicked, this, &frmPattern::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    comboType->setCurrentIndex(1);
    comboType_Click();
    engine::CentreOnScreen(*this);
}

frmPattern* frmPattern::Open(QWidget* owner) { return generate::OpenDialog<frmPattern>(owner, false); }

void frmPattern::comboType_Click()
{
    const bool polar = comboType->currentIndex() == 1;
    Frame1->setVisible(!polar);
    Frame2->setVisible(polar);
    Frame01->setVisible(!polar);
    Frame02->setVisible(polar);
}

bool frmPattern::OKButton_Click()
{
    core::MainWindowLink* main = core::mainWindow();
    const QString source = main->Draw2D1().GetPSeqName();
    if (!main->Draw2D1().HasPseqName(source)) {
        engine::ReportFailure(engine::MissingElementText(source), platform::vbExclamation);
        return false;
    }
    const bool polar = comboType->currentIndex() == 1;
    if (polar) {
        int num = 0;
        double step = 0;
        if (!generate::CheckNumberFields({txtNum, txtStep}) || !copyPatternCount(txtNum, num))
            return false;
        generate::FieldValue(txtStep->text(), step);
        // Counted before the block is recorded: a refused or declined pattern leaves no trace.
        if (!autoconstruct::CheckPatternCopies(source, autoconstruct::PolarPatternCopies(num)))
            return false;
        engine::RecordMacro(QStringLiteral("PolarPattern"), QStringLiteral("Start"), source, txtNum->text(),
                            txtStep->text());
        engine::RecordMacro(QStringLiteral("PolarPattern"), QStringLiteral("End"));
        autoconstruct::RotatePattern(source, num, step, autoconstruct::PatternCount::Checked);
    } else {
        int nx = 0, ny = 0;
        double sx = 0, sy = 0;
        if (!generate::CheckNumberFields({txtNumX, txtNumY, txtStepX, txtStepY}) || !copyPatternCount(txtNumX, nx) ||
            !copyPatternCount(txtNumY, ny))
            return false;
        generate::FieldValue(txtStepX->text(), sx);
        generate::FieldValue(txtStepY->text(), sy);
        if (!autoconstruct::CheckPatternCopies(source, autoconstruct::RectPatternCopies(nx, ny)))
            return false;
        engine::RecordMacro(QStringLiteral("RectPattern"), QStringLiteral("Start"), source, txtNumX->text(),
                            txtStepX->text(), txtNumY->text(), txtStepY->text());
        engine::RecordMacro(QStringLiteral("RectPattern"), QStringLiteral("End"));
        autoconstruct::RectPattern(source, nx, sx, ny, sy, autoconstruct::PatternCount::Checked);
    }
    main->List_UpDate();
    close();
    return true;
}
