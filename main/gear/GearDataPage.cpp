#include "gear/GearDataPage.h"

#include "core/AppSettings.h"
#include "core/ExpressionBuilderEntry.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "gear/modGear.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/settings/Settings.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QHeaderView>
#include <QVBoxLayout>

namespace gear {
namespace {

const QString kGearApp = QStringLiteral("Quenby");
const QString kGearSection = QStringLiteral("GearManual");

QString gearSetting(const QString& key) { return platform::GetSetting(kGearApp, kGearSection, key); }
void saveGearSetting(const QString& key, const QString& value)
{
    platform::SaveSetting(kGearApp, kGearSection, key, value);
}

// A list key selects the entry whose index text it holds; anything else leaves the first.
void applyGearListSetting(QComboBox* list, const QString& key)
{
    const QString text = gearSetting(key);
    for (int i = 0; i < list->count(); ++i)
        if (text == QString::number(i)) {
            list->setCurrentIndex(i);
            return;
        }
    list->setCurrentIndex(0);
}

// Redefines frame "A" of its control at each change of size and redraws (KeepGearDrawingToSize).
class GearDrawingSizeKeeper : public QObject {
public:
    GearDrawingSizeKeeper(plotwerk::Draw2D& d, std::function<void()> redraw)
        : QObject(&d), d_(d), redraw_(std::move(redraw))
    {
        d.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &d_ && event->type() == QEvent::Resize && d_.onScreen()) {
            d_.USEPDF(QStringLiteral("A"));
            const plotwerk::PDF& f = d_.frame();
            const double xmin = f.xmin, xmax = f.xmax, ymin = f.ymin, ymax = f.ymax;
            d_.DFNPDF1(QStringLiteral("A"), 0.5, 0.5, 0.9, 0.9);
            d_.USEPDF(QStringLiteral("A"));
            d_.SETPSC(xmin, xmax, ymin, ymax);
            if (redraw_)
                redraw_();
        }
        return false;
    }

private:
    plotwerk::Draw2D& d_;
    std::function<void()> redraw_;
};

QLineEdit* gearNumberField(QWidget* parent)
{
    auto* f = new QLineEdit(parent);
    f->setAlignment(Qt::AlignRight);
    core::AttachExpressionBuilder(f);
    return f;
}

} // namespace

QString NoGearComputedText()
{
    return QStringLiteral("No gear computed yet: correct the data and press \"%1\".")
        .arg(engine::KeyText(QStringLiteral("GEARD10"), QStringLiteral("Calculate")));
}

void KeepGearDrawingToSize(plotwerk::Draw2D& d, std::function<void()> redraw)
{
    new GearDrawingSizeKeeper(d, std::move(redraw));
}

void PrepareGearDrawing(plotwerk::Draw2D& d)
{
    d.SetDev(QStringLiteral("TT"));
    d.DFNPDF1(QStringLiteral("A"), 0.5, 0.5, 0.9, 0.9);
    d.USEPDF(QStringLiteral("A"));
    d.SETPSC(-100, 100, -100, 100);
    d.SetBgrC(core::AppSettings.BackgroundC);
}

GearDataPage::GearDataPage(QWidget* parent) : QWidget(parent)
{
    FrameData = new QGroupBox(engine::KeyText(QStringLiteral("GEARD01"), QStringLiteral("Design data")), this);
    FrameOther = new QGroupBox(engine::KeyText(QStringLiteral("GEARD02"), QStringLiteral("Other parameters")), this);
    comboType = new QComboBox(FrameData);
    labType = new QLabel(engine::KeyText(QStringLiteral("GEARD03"), QStringLiteral("Type")), FrameData);
    txtZ = gearNumberField(FrameData);
    labZ = new QLabel(engine::KeyText(QStringLiteral("GEARD04"), QStringLiteral("Number of teeth [Z]")), FrameData);
    comboMn = new QComboBox(FrameData);
    txtMn = gearNumberField(FrameData);
    txtAlphaN = gearNumberField(FrameData);
    labAlphaN = new QLabel(engine::KeyText(QStringLiteral("GEARD05"), QStringLiteral("Pressure angle [alpha]")), FrameData);
    comboHelix = new QComboBox(FrameData);
    labHelix = new QLabel(engine::KeyText(QStringLiteral("GEARD06"), QStringLiteral("Helix hand")), FrameData);
    txtBeta = gearNumberField(FrameData);
    labBeta = new QLabel(engine::KeyText(QStringLiteral("GEARD07"), QStringLiteral("Helix angle [Beta]")), FrameData);
    comboDa = new QComboBox(FrameData);
    txtDa = gearNumberField(FrameData);
    ComboDf = new QComboBox(FrameData);
    txtDf = gearNumberField(FrameData);
    comboSn = new QComboBox(FrameData);
    txtSn = gearNumberField(FrameData);
    txtB = gearNumberField(FrameData);
    labB = new QLabel(engine::KeyText(QStringLiteral("GEARD08"), QStringLiteral("Face width [b]")), FrameData);
    txtPosZ = gearNumberField(FrameData);
    labPosZ = new QLabel(engine::KeyText(QStringLiteral("GEARD09"), QStringLiteral("Z of the upper face")), FrameData);
    cmdCalcOther = new QPushButton(engine::KeyText(QStringLiteral("GEARD10"), QStringLiteral("Calculate")), FrameOther);
    MSFlexGrid1 = new QTableWidget(FrameOther);
    Draw2D1 = new plotwerk::Draw2D(this);
    Draw2D1->setMinimumSize(320, 320);

    auto* grid = new QGridLayout(FrameData);
    const std::pair<QWidget*, QWidget*> rows[] = {
        {labType, comboType}, {labZ, txtZ},       {comboMn, txtMn}, {labAlphaN, txtAlphaN},
        {labHelix, comboHelix}, {labBeta, txtBeta}, {comboDa, txtDa}, {ComboDf, txtDf},
        {comboSn, txtSn},     {labB, txtB},       {labPosZ, txtPosZ},
    };
    int r = 0;
    for (const auto& [label, field] : rows) {
        grid->addWidget(label, r, 0);
        grid->addWidget(field, r, 1);
        ++r;
    }
    auto* other = new QVBoxLayout(FrameOther);
    other->addWidget(cmdCalcOther);
    other->addWidget(MSFlexGrid1);
    auto* left = new QVBoxLayout;
    left->addWidget(FrameData);
    left->addWidget(FrameOther, 1);
    auto* row = new QHBoxLayout(this);
    row->addLayout(left);
    row->addWidget(Draw2D1, 1);

    comboType->addItems({engine::KeyText(QStringLiteral("GEARD11"), QStringLiteral("External")),
                          engine::KeyText(QStringLiteral("GEARD12"), QStringLiteral("Internal"))});
    comboMn->addItems({engine::KeyText(QStringLiteral("GEARD13"), QStringLiteral("Module mn")), QStringLiteral("DP")});
    comboSn->addItems({QStringLiteral("X"), QStringLiteral("X*mn"), QStringLiteral("Sn")});
    comboHelix->addItems({engine::KeyText(QStringLiteral("GEARD14"), QStringLiteral("Spur")),
                           engine::KeyText(QStringLiteral("GEARD15"), QStringLiteral("Left hand")),
                           engine::KeyText(QStringLiteral("GEARD16"), QStringLiteral("Right hand"))});
    comboDa->addItems({QStringLiteral("Tip Diam."), QStringLiteral("Ha")});
    ComboDf->addItems({QStringLiteral("Root Diam."), QStringLiteral("Hf")});
    labBeta->hide();
    txtBeta->hide();
    txtBeta->setText(QStringLiteral("0.0"));
    PrepareGearDrawing(*Draw2D1);
    KeepGearDrawingToSize(*Draw2D1, [this] {
        if (computedOnce)
            modGear::GearPreviewView(Gear, *Draw2D1);
    });

    connect(cmdCalcOther, &QPushButton::clicked, this, [this] { Compute(); });
    connect(comboHelix, &QComboBox::activated, this, [this] { comboHelix_Click(); });
}

void GearDataPage::LoadSettings(bool faceAndPosition)
{
    applyGearListSetting(comboType, QStringLiteral("TypeIO"));
    txtZ->setText(gearSetting(QStringLiteral("Z")));
    txtAlphaN->setText(gearSetting(QStringLiteral("PressureAngle")));
    applyGearListSetting(comboMn, QStringLiteral("ModuleDef"));
    txtMn->setText(gearSetting(QStringLiteral("Module")));
    applyGearListSetting(comboHelix, QStringLiteral("HelixSense"));
    comboHelix_Click();
    txtBeta->setText(gearSetting(QStringLiteral("HelixAngle")));
    applyGearListSetting(comboDa, QStringLiteral("DaDef"));
    txtDa->setText(gearSetting(QStringLiteral("Da")));
    applyGearListSetting(ComboDf, QStringLiteral("DfDef"));
    txtDf->setText(gearSetting(QStringLiteral("Df")));
    applyGearListSetting(comboSn, QStringLiteral("XDef"));
    txtSn->setText(gearSetting(QStringLiteral("X")));
    if (faceAndPosition) {
        txtB->setText(gearSetting(QStringLiteral("B")));
        txtPosZ->setText(gearSetting(QStringLiteral("PosZ")));
    } else {
        txtB->setText(QStringLiteral("1"));
        txtPosZ->setText(QStringLiteral("0"));
    }
    for (QLineEdit* f : {txtBeta, txtSn, txtPosZ})
        if (f->text().isEmpty())
            f->setText(QStringLiteral("0"));
}

void GearDataPage::SaveSettings(bool faceAndPosition) const
{
    const auto index = [](const QComboBox* c) { return QString::number(c->currentIndex()); };
    saveGearSetting(QStringLiteral("TypeIO"), index(comboType));
    saveGearSetting(QStringLiteral("Z"), txtZ->text());
    saveGearSetting(QStringLiteral("PressureAngle"), txtAlphaN->text());
    saveGearSetting(QStringLiteral("ModuleDef"), index(comboMn));
    saveGearSetting(QStringLiteral("Module"), txtMn->text());
    saveGearSetting(QStringLiteral("HelixSense"), index(comboHelix));
    saveGearSetting(QStringLiteral("HelixAngle"), txtBeta->text());
    saveGearSetting(QStringLiteral("DaDef"), index(comboDa));
    saveGearSetting(QStringLiteral("Da"), txtDa->text());
    saveGearSetting(QStringLiteral("DfDef"), index(ComboDf));
    saveGearSetting(QStringLiteral("Df"), txtDf->text());
    if (faceAndPosition)
        saveGearSetting(QStringLiteral("B"), txtB->text());
    saveGearSetting(QStringLiteral("XDef"), index(comboSn));
    saveGearSetting(QStringLiteral("X"), txtSn->text());
    if (faceAndPosition)
        saveGearSetting(QStringLiteral("PosZ"), txtPosZ->text());
}

bool GearDataPage::Compute()
{
    QLineEdit* const fields[modGear::GearTextCount] = {txtZ, txtMn, txtAlphaN, txtSn, txtBeta,
                                                       txtDa, txtDf, txtB, txtPosZ};
    modGear::GearTexts texts;
    for (int k = 0; k < modGear::GearTextCount; ++k)
        texts[k] = fields[k]->text();
    const modGear::GearLists lists = {comboType->currentIndex(), comboMn->currentIndex(), comboHelix->currentIndex(),
                                      comboDa->currentIndex(),   ComboDf->currentIndex(), comboSn->currentIndex()};
    modGear::GearReadFailure why;
    if (!modGear::GearReadData(Gear, texts, lists, &why)) {
        platform::MsgBox(why.message, platform::vbOKOnly);
        if (why.field >= 0) {
            QLineEdit* f = fields[why.field];
            f->setSelection(0, static_cast<int>(f->text().size()));
            if (f->isVisible())
                f->setFocus();
        }
        return false;
    }
    modGear::GearFillGrid(Gear, *MSFlexGrid1);
    MSFlexGrid1->resizeColumnsToContents();
    modGear::GearNominalProfiles(Gear, *Draw2D1);
    modGear::GearPreviewView(Gear, *Draw2D1);
    computedOnce = true;
    return true;
}

void GearDataPage::ComputeAtOpening()
{
    for (const QLineEdit* f : {txtZ, txtMn, txtAlphaN, txtDa, txtDf})
        if (!f->text().trimmed().isEmpty()) {
            Compute();
            return;
        }
}

void GearDataPage::comboHelix_Click()
{
    const bool helical = comboHelix->currentIndex() != 0;
    labBeta->setVisible(helical);
    txtBeta->setVisible(helical);
}

} // namespace gear
