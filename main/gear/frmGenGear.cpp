#include "gear/frmGenGear.h"

#include "core/DocumentKeeper.h"
#include "core/MainWindowLink.h"
#include "core/modOthers_elements.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "gear/GearDataPage.h"
#include "gear/ToothGapOutline.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QPointer<frmGenGear>& genGearInstance()
{
    static QPointer<frmGenGear> instance;
    return instance;
}

// A fillet frame: the radius field and the two (inert) fillet choices.
QGroupBox* genGearFilletFrame(QWidget* parent, const QString& title, QLineEdit*& radius, QRadioButton* (&opt)[2])
{
    auto* frame = new QGroupBox(title, parent);
    radius = new QLineEdit(QStringLiteral("0"), frame);
    radius->setAlignment(Qt::AlignRight);
    opt[0] = new QRadioButton(QStringLiteral("Full fillet"), frame);
    opt[1] = new QRadioButton(QStringLiteral("Transition fillet"), frame);
    opt[0]->setChecked(true);
    auto* v = new QVBoxLayout(frame);
    v->addWidget(radius);
    v->addWidget(opt[0]);
    v->addWidget(opt[1]);
    return frame;
}

} // namespace

frmGenGear::frmGenGear(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Involute Gear Profile Generations"));
    Page = new gear::GearDataPage(this);
    FrameTip = genGearFilletFrame(this, QStringLiteral("Tip"), txtTipRadius, optTip);
    FrameRoot = genGearFilletFrame(this, QStringLiteral("Root"), txtRootRadius, optRoot);
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    CancelButton = new QPushButton(engine::KeyText(QStringLiteral("G06"), QStringLiteral("Close")), this);
    auto* side = new QVBoxLayout;
    side->addWidget(FrameTip);
    side->addWidget(FrameRoot);
    side->addStretch(1);
    auto* grid = new QGridLayout(this);
    grid->addWidget(Page, 0, 0);
    grid->addLayout(side, 0, 1);
    grid->addLayout(engine::ButtonRow(CancelButton, OKButton), 1, 0, 1, 2);

    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::close);
    Page->LoadSettings(false);
    Page->ComputeAtOpening();
}

frmGenGear::~frmGenGear() = default;

frmGenGear* frmGenGear::Open(QWidget* owner)
{
    QPointer<frmGenGear>& instance = genGearInstance();
    if (!instance) {
        instance = new frmGenGear(owner);
        instance->setAttribute(Qt::WA_DeleteOnClose);
    }
    instance->show();
    instance->raise();
    return instance;
}

bool frmGenGear::OKButton_Click()
{
    // The flanks of the preview are those of the last successful computation; before one
    // there is nothing to generate from.
    if (!Page->computedOnce) {
        engine::ReportFailure(gear::NoGearComputedText(), 48);
        return false;
    }
    double tipRadius = 0;
    if (!engine::IsNumericText(txtTipRadius->text(), &tipRadius)) {
        engine::ReportFailure(engine::KeyText(QStringLiteral("G35"), QStringLiteral("The value is not a valid number!")), 48);
        txtTipRadius->selectAll();
        txtTipRadius->setFocus();
        return false;
    }
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& document = main->Draw2D1();
    // What the run leaves replaces elements of those names only when the user says so, and a
    // run that fails leaves the document as it was.
    QStringList results{QStringLiteral("ProfileLeft"), QStringLiteral("ProfileRight"),
                        Page->Gear.GearType == 1 ? QStringLiteral("Tooth") : QStringLiteral("Gap")};
    if (Page->Gear.GearType == 1 && tipRadius != 0)
        results << QStringLiteral("DUMMY");
    QStringList existing;
    for (const QString& name : results)
        if (document.HasPseqName(name))
            existing << name;
    if (!existing.isEmpty() && !main->MayReplace(existing))
        return false;
    core::DocumentKeeper kept;
    modOthers::CopyElementFromControl(QStringLiteral("ProfileLeft"), QStringLiteral("ProfileLeft"), *Page->Draw2D1,
                                      document);
    modOthers::CopyElementFromControl(QStringLiteral("ProfileRight"), QStringLiteral("ProfileRight"), *Page->Draw2D1,
                                      document);
    const bool stored = gear::GenerateToothGap(Page->Gear, tipRadius);
    if (stored)
        kept.accept();
    main->List_UpDate();
    return stored;
}

void frmGenGear::closeEvent(QCloseEvent* e)
{
    Page->SaveSettings(false);
    QDialog::closeEvent(e);
}

void frmGenGear::done(int r)
{
    Page->SaveSettings(false);
    QDialog::done(r);
}
