#include "generate/frmGenPar.h"

#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/modOthers_elements.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "generate/GenerateSupport.h"
#include "generate/GeneratedCurve.h"
#include "generate/LibrarySketch.h"
#include "generate/ParametricCurve.h"
#include "platform/msgbox/MsgBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>


frmGenPar::frmGenPar(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(engine::KeyText(QStringLiteral("GPA"), QStringLiteral("Parametric curve")));
    Frame1 = new QGroupBox(engine::KeyText(QStringLiteral("GPA01"), QStringLiteral("Parameters")), this);
    Combo2 = new QComboBox(Frame1);
    Combo2->setEditable(true);
    Combo2->setInsertPolicy(QComboBox::NoInsert);
    txtStartI = generate::NumberField(QStringLiteral("0"), Frame1);
    txtEndI = generate::NumberField(QStringLiteral("359"), Frame1);
    txtStepI = generate::NumberField(QStringLiteral("1"), Frame1);
    auto* g1 = new QGridLayout(Frame1);
    const struct {
        const char* key;
        const char* text;
        QWidget* field;
    } rows1[] = {{"GPA0101", "Curve Name", Combo2},
                 {"GPA0102", "Start Value (N)", txtStartI},
                 {"GPA0103", "End Value (N)", txtEndI},
                 {"GPA0104", "Step", txtStepI}};
    int r = 0;
    for (const auto& row : rows1) {
        g1->addWidget(new QLabel(engine::KeyText(QLatin1String(row.key), QLatin1String(row.text)), Frame1), r, 0);
        g1->addWidget(row.field, r++, 1);
    }

    Frame2 = new QGroupBox(engine::KeyText(QStringLiteral("GPA02"), QStringLiteral("Expression")), this);
    ComboX = formulaField(Frame2, QStringLiteral("0"));
    ComboY = formulaField(Frame2, QStringLiteral("0"));
    ComboZ = formulaField(Frame2, QStringLiteral("0"));
    ComboU = formulaField(Frame2, QStringLiteral("0"));
    ComboV = formulaField(Frame2, QStringLiteral("0"));
    ComboW = formulaField(Frame2, QStringLiteral("1"));
    auto* g2 = new QGridLayout(Frame2);
    const struct {
        const char* text;
        QComboBox* field;
    } rows2[] = {{"X", ComboX}, {"Y", ComboY}, {"Z", ComboZ}, {"I", ComboU}, {"J", ComboV}, {"K", ComboW}};
    r = 0;
    for (const auto& row : rows2) {
        g2->addWidget(new QLabel(QLatin1String(row.text), Frame2), r, 0);
        g2->addWidget(row.field, r++, 1);
    }
    g2->setColumnStretch(1, 1);

    Frame3 = new QGroupBox(engine::KeyText(QStringLiteral("GPA03"), QStringLiteral("Library")), this);
    ComboLib = new QComboBox(Frame3);
    for (int k = 0; k < generate::kFormulaLibrarySize; ++k) {
        const generate::FormulaLibraryEntry& e = generate::FormulaLibrary(k);
        ComboLib->addItem(e.key ? engine::KeyText(QLatin1String(e.key), QLatin1String(e.text)) : QString::fromLatin1(e.text));
    }
    ComboLib->setCurrentIndex(-1);
    L1 = new QLabel(Frame3);
    L2 = new QLabel(Frame3);
    L3 = new QLabel(Frame3);
    Text1 = generate::NumberField(QString(), Frame3);
    Text2 = generate::NumberField(QString(), Frame3);
    Text3 = generate::NumberField(QString(), Frame3);
    Command1 = new QPushButton(engine::KeyText(QStringLiteral("GPA0302"), QStringLiteral("Substitute in the expression")),
                               Frame3);
    Image1 = new QLabel(Frame3);
    Image1->setFixedSize(120, 120);
    Image1->setScaledContents(true);
    auto* g3 = new QGridLayout(Frame3);
    g3->addWidget(ComboLib, 0, 0, 1, 2);
    QLabel* labels[] = {L1, L2, L3};
    QLineEdit* texts[] = {Text1, Text2, Text3};
    for (int s = 0; s < 3; ++s) {
        g3->addWidget(labels[s], s + 1, 0);
        g3->addWidget(texts[s], s + 1, 1);
        labels[s]->hide();
        texts[s]->hide();
    }
    g3->addWidget(Command1, 4, 0, 1, 2);
    g3->addWidget(Image1, 0, 2, 5, 1);
    Command1->hide();

    OKButton = new QPushButton(engine::KeyText(QStringLiteral("GPA04"), QStringLiteral("Create")), this);
    OKButton->setDefault(true);
    CancelButton = new QPushButton(engine::KeyText(QStringLiteral("G06"), QStringLiteral("Close")), this);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(Frame1);
    top->addWidget(Frame3);
    layout->addLayout(top);
    layout->addWidget(Frame2);
    layout->addLayout(engine::ButtonRow(CancelButton, OKButton));

    connect(ComboLib, &QComboBox::activated, this, &frmGenPar::ComboLib_Click);
    connect(Command1, &QPushButton::clicked, this, &frmGenPar::Command1_Click);
    connect(OKButton, &QPushButton::clicked, this, &frmGenPar::OK_Bitton_click_macro);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    Combo2->addItems(engine::CurveNames());
    ProposeCurveName();
}

frmGenPar* frmGenPar::Open(QWidget* owner) { return generate::OpenDialog<frmGenPar>(owner, true); }

QComboBox* frmGenPar::formulaField(QWidget* parent, const QString& text)
{
    auto* field = new QComboBox(parent);
    field->setEditable(true);
    field->setInsertPolicy(QComboBox::NoInsert);
    field->setMinimumWidth(360);
    field->setEditText(text);
    return field;
}

void frmGenPar::ProposeCurveName()
{
    Combo2->setEditText(modOthers::ProposeName(core::mainWindow()->Draw2D1(), QStringLiteral("CRV")));
}

void frmGenPar::ComboLib_Click(int k)
{
    if (k < 0 || k >= generate::kFormulaLibrarySize)
        return;
    const generate::FormulaLibraryEntry& e = generate::FormulaLibrary(k);
    Command1->show();
    Image1->setPixmap(generate::LibrarySketch(k));
    ComboX->setEditText(QLatin1String(e.x));
    ComboY->setEditText(QLatin1String(e.y));
    ComboZ->setEditText(QStringLiteral("0"));
    QLabel* labels[] = {L1, L2, L3};
    QLineEdit* texts[] = {Text1, Text2, Text3};
    for (int s = 0; s < 3; ++s) {
        const bool used = e.params[s][0] != '\0';
        labels[s]->setText(QLatin1String(e.params[s]));
        labels[s]->setVisible(used);
        texts[s]->setVisible(used);
    }
}

void frmGenPar::Command1_Click()
{
    const QLabel* labels[] = {L1, L2, L3};
    const QLineEdit* texts[] = {Text1, Text2, Text3};
    QComboBox* formulas[] = {ComboX, ComboY, ComboZ};
    for (int s = 0; s < 3; ++s) {
        if (labels[s]->isHidden())
            break;
        for (QComboBox* f : formulas)
            f->setEditText(generate::SubstituteParameter(f->currentText(), labels[s]->text(), texts[s]->text()));
    }
}

bool frmGenPar::OK_Bitton_click_macro()
{
    const QString name = Combo2->currentText();
    const QString command = QStringLiteral("GenerateParametric");
    if (core::MacroRecordingFlag) {
        engine::RecordMacro(command, QStringLiteral("Start"), name, txtStartI->text(), txtEndI->text(),
                            txtStepI->text());
        engine::RecordMacro(QStringLiteral("  ") + command, QStringLiteral("Formula"), ComboX->currentText(),
                            ComboY->currentText(), ComboZ->currentText(), ComboU->currentText(),
                            ComboV->currentText(), ComboW->currentText());
        engine::RecordMacro(command, QStringLiteral("End"));
    }
    if (name.isEmpty()) {
        engine::ReportFailure(QStringLiteral("No name is given!"), platform::vbExclamation);
        return false;
    }
    double start = 0, end = 0, step = 0;
    if (!generate::ArgumentValues({txtStartI->text(), txtEndI->text(), txtStepI->text()}, {&start, &end, &step}))
        return false;
    QString why;
    if (!generate::CheckParametricRange(start, end, step, why)) {
        engine::ReportFailure(why, platform::vbExclamation);
        return false;
    }
    const generate::ParametricFormulas formulas{ComboX->currentText(), ComboY->currentText(), ComboZ->currentText(),
                                                ComboU->currentText(), ComboV->currentText(), ComboW->currentText()};
    core::MainWindowLink* main = core::mainWindow();
    std::array<double, 5> vars{};
    for (int m = 0; m < 5; ++m)
        vars[m] = main->MacroVar(m + 1);
    // Every point is worked out before the curve is touched: a formula that fails stores nothing.
    std::vector<generate::ParametricRow> rows;
    if (!generate::EvaluateParametricRows(formulas, start, end, step, vars, rows, why)) {
        engine::ReportFailure(why, platform::vbExclamation);
        return false;
    }
    return generate::AppendGeneratedRows(name, [&] { generate::AppendParametricRows(main->Draw2D1(), rows); });
}
