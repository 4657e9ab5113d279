#include "autoconstruct/frmLinesPattern.h"

#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/modOthers_pick.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PlaneAxes.h"
#include "engine/DialogSupport.h"
#include "generate/GenerateSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kLinesPatternCommand = QStringLiteral("LinesPattern");
const QString kLinesPatternInner = QStringLiteral("  LinesPattern");

void addLinesPatternRow(QGridLayout* grid, int row, const char* caption, QWidget* a, QWidget* b = nullptr,
                        QWidget* c = nullptr)
{
    grid->addWidget(new QLabel(QString::fromLatin1(caption)), row, 0);
    grid->addWidget(a, row, 1);
    if (b)
        grid->addWidget(b, row, 2);
    if (c)
        grid->addWidget(c, row, 3);
}

} // namespace

frmLinesPattern::frmLinesPattern(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Lines pattern"));
    comboType = new QComboBox(this);
    comboType->addItems({QStringLiteral("Linear"), QStringLiteral("Polar")});
    Frame2 = new QGroupBox(QStringLiteral("Polar"), this);
    txtStartAng = generate::NumberField(QStringLiteral("0"), Frame2);
    txtEndAng = generate::NumberField(QStringLiteral("179"), Frame2);
    txtStepAng = generate::NumberField(QStringLiteral("1"), Frame2);
    txtX1 = generate::NumberField(QStringLiteral("0"), Frame2);
    txtY1 = generate::NumberField(QStringLiteral("0"), Frame2);
    comboCoords1 = new QComboBox(Frame2);
    Frame1 = new QGroupBox(QStringLiteral("Linear"), this);
    txtX2 = generate::NumberField(QStringLiteral("0"), Frame1);
    txtY2 = generate::NumberField(QStringLiteral("0"), Frame1);
    comboCoords2 = new QComboBox(Frame1);
    txtAng = generate::NumberField(QStringLiteral("90"), Frame1);
    txtStepX = generate::NumberField(QStringLiteral("0"), Frame1);
    txtStepY = generate::NumberField(QStringLiteral("0"), Frame1);
    txtNum = generate::NumberField(QStringLiteral("10"), Frame1);
    auto* options = new QGroupBox(QStringLiteral("Options"), this);
    chkVisible = new QCheckBox(QStringLiteral("Keep lines visible"), options);
    chkVisible->setChecked(true);
    txtPrefix = new QLineEdit(QStringLiteral("PAT"), options);
    chkIntersect = new QCheckBox(QStringLiteral("Intersect with"), options);
    comboIntersect = new QComboBox(options);
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);

    auto* polar = new QGridLayout(Frame2);
    addLinesPatternRow(polar, 0, "Start Angle", txtStartAng);
    addLinesPatternRow(polar, 1, "End Angle", txtEndAng);
    addLinesPatternRow(polar, 2, "Step", txtStepAng);
    addLinesPatternRow(polar, 3, "Center", txtX1, txtY1);
    addLinesPatternRow(polar, 4, "Center from", comboCoords1);
    auto* linear = new QGridLayout(Frame1);
    addLinesPatternRow(linear, 0, "Coordinates", txtX2, txtY2);
    addLinesPatternRow(linear, 1, "Coord. from", comboCoords2);
    addLinesPatternRow(linear, 2, "Angle", txtAng);
    addLinesPatternRow(linear, 3, "Step X", txtStepX);
    addLinesPatternRow(linear, 4, "Step Y", txtStepY);
    addLinesPatternRow(linear, 5, "Number", txtNum);
    auto* opts = new QGridLayout(options);
    opts->addWidget(chkVisible, 0, 0, 1, 2);
    addLinesPatternRow(opts, 1, "Prefix", txtPrefix);
    opts->addWidget(chkIntersect, 2, 0);
    opts->addWidget(comboIntersect, 2, 1);
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(new QLabel(QStringLiteral("Type"), this));
    typeRow->addWidget(comboType);
    Frame01 = new autoconstruct::PatternSketch(autoconstruct::PatternSketch::Shape::ParallelLines, this);
    Frame02 = new autoconstruct::PatternSketch(autoconstruct::PatternSketch::Shape::PencilOfLines, this);
    typeRow->addWidget(Frame01);
    typeRow->addWidget(Frame02);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(typeRow);
    layout->addWidget(Frame1);
    layout->addWidget(Frame2);
    layout->addWidget(options);
    layout->addLayout(engine::ButtonRow(CancelButton, OKButton));

    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    comboCoords1->addItems(generate::ElementNames(d, autoconstruct::IsPatternCentreType));
    comboCoords2->addItems(generate::ElementNames(d, autoconstruct::IsPatternCentreType));
    comboIntersect->addItems(generate::ElementNames(d, autoconstruct::IsPatternIntersectType));
    for (QComboBox* list : {comboCoords1, comboCoords2, comboIntersect})
        list->setCurrentIndex(-1);
    comboIntersect->setVisible(false);
    for (QLineEdit* field : {txtX1, txtY1, txtX2, txtY2})
        field->installEventFilter(this);

    connect(comboType, &QComboBox::currentIndexChanged, this, &frmLinesPattern::comboType_Click);
    connect(comboCoords1, &QComboBox::activated, this, [this] { comboCoords_Click(1); });
    connect(comboCoords2, &QComboBox::activated, this, [this] { comboCoords_Click(2); });
    connect(comboIntersect, &QComboBox::activated, this, &frmLinesPattern::comboIntersect_Click);
    connect(chkIntersect, &QCheckBox::toggled, this, &frmLinesPattern::chkIntersect_Click);
    connect(OKButton, &QPushButton::clicked, this, &frmLinesPattern::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    comboType->setCurrentIndex(1);
    comboType_Click();
    engine::CentreOnScreen(*this);
}

frmLinesPattern* frmLinesPattern::Open(QWidget* owner) { return generate::OpenDialog<frmLinesPattern>(owner, false); }

void frmLinesPattern::note(const QString& keyword, const QString& arg2)
{
    if (core::MacroRecordingFlag)
        kept_.push_back(clsCommand::Line(kLinesPatternInner, {keyword, arg2}));
}

bool frmLinesPattern::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        const std::pair<QLineEdit*, const char*> fields[] = {
            {txtX1, "PolarCenterX"}, {txtY1, "PolarCenterY"}, {txtX2, "LinearCenterX"}, {txtY2, "LinearCenterY"}};
        for (const auto& [field, keyword] : fields)
            if (watched == field)
                note(QString::fromLatin1(keyword), field->text());
    }
    return QDialog::eventFilter(watched, event);
}

void frmLinesPattern::comboType_Click()
{
    const bool polar = comboType->currentIndex() == 1;
    Frame1->setVisible(!polar);
    Frame2->setVisible(polar);
    Frame01->setVisible(!polar);
    Frame02->setVisible(polar);
}

void frmLinesPattern::comboCoords_Click(int which)
{
    QComboBox* list = which == 1 ? comboCoords1 : comboCoords2;
    const QString name = list->currentText();
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    const plotwerk::PlaneAxes* ax = plotwerk::planeAxes(core::CurrentWorkPlane);
    main->DrawP(false);
    if (name.isEmpty() || !ax || !d.LoadPseqName(name))
        return;
    modOthers::DrawElementHighlight(255);
    plotwerk::Point at;
    at.x = d.GetDoubleProp(QStringLiteral("X"));
    at.y = d.GetDoubleProp(QStringLiteral("Y"));
    at.z = d.GetDoubleProp(QStringLiteral("Z"));
    (which == 1 ? txtX1 : txtX2)->setText(QString::number(at.*ax->p, 'f', 3));
    (which == 1 ? txtY1 : txtY2)->setText(QString::number(at.*ax->q, 'f', 3));
    note(which == 1 ? QStringLiteral("PolarCenter") : QStringLiteral("LinearCenter"), name);
    if (!main->ActiveName().isEmpty())
        d.LoadPseqName(main->ActiveName());
}

void frmLinesPattern::chkIntersect_Click() { comboIntersect->setVisible(chkIntersect->isChecked()); }

void frmLinesPattern::comboIntersect_Click() { note(QStringLiteral("Intersect"), comboIntersect->currentText()); }

bool frmLinesPattern::ChooseEntry(QComboBox* list, const QString& name)
{
    const int at = list->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (at < 0)
        return false;
    list->setCurrentIndex(at);
    return true;
}

autoconstruct::LinesPatternFields frmLinesPattern::Fields() const
{
    autoconstruct::LinesPatternFields f;
    f.type = comboType->currentIndex();
    f.startAng = txtStartAng->text();
    f.endAng = txtEndAng->text();
    f.stepAng = txtStepAng->text();
    f.x1 = txtX1->text();
    f.y1 = txtY1->text();
    f.x2 = txtX2->text();
    f.y2 = txtY2->text();
    f.ang = txtAng->text();
    f.stepX = txtStepX->text();
    f.stepY = txtStepY->text();
    f.num = txtNum->text();
    f.visible = chkVisible->isChecked();
    f.intersect = chkIntersect->isChecked();
    f.intersectName = comboIntersect->currentIndex() >= 0 ? comboIntersect->currentText() : QString();
    f.prefix = txtPrefix->text();
    return f;
}

bool frmLinesPattern::OKButton_Click()
{
    const autoconstruct::LinesPatternFields f = Fields();
    const QString caption = windowTitle();
    const bool built = autoconstruct::BuildLinesPattern(f, [this](int n) {
        setWindowTitle(QStringLiteral("Working... %1").arg(n));
        repaint();
    });
    setWindowTitle(caption);
    if (!built)
        return false;
    // The block goes to the recorder whole, with the angles; a refused build records nothing.
    if (core::MacroRecordingFlag) {
        engine::RecordMacro(kLinesPatternCommand, QStringLiteral("Start"));
        for (const clsCommand& c : kept_)
            engine::RecordMacro(c.CommandName, c.Arg1, c.Arg2);
        engine::RecordMacro(kLinesPatternInner, QStringLiteral("PatternType"), QString::number(f.type));
        if (f.type == 1)
            engine::RecordMacro(kLinesPatternInner, QStringLiteral("PolarData"), f.stepAng, f.startAng, f.endAng);
        else
            engine::RecordMacro(kLinesPatternInner, QStringLiteral("LinearData"), f.ang, f.stepX, f.stepY, f.num);
        engine::RecordMacro(kLinesPatternInner, QStringLiteral("Options"),
                            f.visible ? QStringLiteral("1") : QStringLiteral("0"),
                            f.intersect ? QStringLiteral("1") : QStringLiteral("0"), f.prefix);
        engine::RecordMacro(kLinesPatternInner, QStringLiteral("Created"));
        engine::RecordMacro(kLinesPatternCommand, QStringLiteral("End"));
        kept_.clear();
    }
    close();
    return true;
}
