#include "profile/frmBladeEdgeThck.h"

#include "airfoil/MeanLine.h"
#include "profile/BladeSectionList.h"
#include "profile/EdgeThickness.h"
#include "core/ExpressionEval.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/SectionPreview.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "platform/msgbox/MsgBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// One edge's frame: "At distance", the distance field (text "1") and "Create dimension".
QFrame* edgeThckFrame(QWidget* parent, int top, QLabel*& label, QLineEdit*& field, QCheckBox*& dim)
{
    using engine::KeyText;
    auto* frame = new QFrame(parent);
    frame->setGeometry(blade::BladeDialogTwips(2880, top, 2535, 735));
    label = new QLabel(KeyText(QStringLiteral("AIRFE004"), QStringLiteral("At distance")), frame);
    label->setGeometry(blade::BladeDialogTwips(0, 0, 1335, 255));
    field = new QLineEdit(QStringLiteral("1"), frame);
    field->setAlignment(Qt::AlignRight);
    field->setGeometry(blade::BladeDialogTwips(1440, 0, 975, 285));
    dim = new QCheckBox(KeyText(QStringLiteral("AIRFE005"), QStringLiteral("Create dimension")), frame);
    dim->setGeometry(blade::BladeDialogTwips(0, 360, 2415, 255));
    return frame;
}

} // namespace

frmBladeEdgeThck::frmBladeEdgeThck(QWidget* parent) : QDialog(parent)
{
    using engine::KeyText;
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(KeyText(QStringLiteral("AIRFE001"), QStringLiteral("Dialog Caption")));
    setFixedSize(blade::BladeDialogTwips(0, 0, 5655, 6000).size());

    objList = new QListWidget(this);
    objList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    objList->setGeometry(blade::BladeDialogTwips(240, 240, 2415, 2790));
    Draw2D1 = new plotwerk::Draw2D(this);
    Draw2D1->setGeometry(blade::BladeDialogTwips(240, 3150, 2415, 2055));
    labLEDir = new QLabel(KeyText(QStringLiteral("AIRF003"), QStringLiteral("Leading edge direction")), this);
    labLEDir->setGeometry(blade::BladeDialogTwips(2880, 240, 2535, 255));
    Combo1 = new QComboBox(this);
    Combo1->setGeometry(blade::BladeDialogTwips(2880, 600, 2535, 315));
    chkCreateLE = new QCheckBox(KeyText(QStringLiteral("AIRFE002"), QStringLiteral("Leading Edge")), this);
    chkCreateLE->setGeometry(blade::BladeDialogTwips(2880, 1200, 2535, 255));
    frmLE = edgeThckFrame(this, 1560, labLEDist, txtLEDist, chkLEDim);
    chkCreateTE = new QCheckBox(KeyText(QStringLiteral("AIRFE003"), QStringLiteral("Trailing Edge")), this);
    chkCreateTE->setGeometry(blade::BladeDialogTwips(2880, 2520, 2535, 255));
    frmTE = edgeThckFrame(this, 2880, labTEDist, txtTEDist, chkTEDim);
    CancelButton = new QPushButton(KeyText(QStringLiteral("G06"), QStringLiteral("Cancel")), this);
    CancelButton->setGeometry(blade::BladeDialogTwips(2880, 5400, 1215, 375));
    OKButton = new QPushButton(KeyText(QStringLiteral("G04"), QStringLiteral("OK")), this);
    OKButton->setGeometry(blade::BladeDialogTwips(4200, 5400, 1215, 375));

    core::SectionPreview(*Draw2D1).SetUp();

    blade::FillSectionList(*objList);
    connect(chkCreateLE, &QCheckBox::toggled, frmLE, &QWidget::setVisible);
    connect(chkCreateTE, &QCheckBox::toggled, frmTE, &QWidget::setVisible);
    chkCreateLE->setChecked(true);
    chkCreateTE->setChecked(true);
    Combo1->addItems(airfoil::LeadingEdgeDirections(core::CurrentWorkPlane));
    Combo1->setCurrentIndex(0);
    RefreshPreview();

    connect(objList, &QListWidget::itemSelectionChanged, this, &frmBladeEdgeThck::RefreshPreview);
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::close);
    engine::CentreOnScreen(*this);
}

frmBladeEdgeThck::~frmBladeEdgeThck() = default;

frmBladeEdgeThck* frmBladeEdgeThck::Open(QWidget* owner)
{
    auto* dialog = new frmBladeEdgeThck(owner);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return dialog;
}

void frmBladeEdgeThck::RefreshPreview() { blade::RefreshSectionPreview(*Draw2D1, *objList); }

bool frmBladeEdgeThck::OKButton_Click()
{
    const bool le = chkCreateLE->isChecked(), te = chkCreateTE->isChecked();
    if (!le && !te)
        return false;
    const QString S = objList->currentItem() ? objList->currentItem()->text() : QString();
    if (S.isEmpty())
        return false;
    for (auto [ticked, field] : {std::pair{le, txtLEDist}, std::pair{te, txtTEDist}}) {
        if (ticked && modOthers::EvaluateExpression(field->text()).isError()) {
            platform::MsgBox(engine::KeyText(QStringLiteral("G35"), QStringLiteral("Not a valid value!")),
                             platform::vbOKOnly);
            field->selectAll();
            field->setFocus();
            return false;
        }
    }
    const QString plane = core::CurrentWorkPlane;
    const int dir = Combo1->currentIndex();
    airfoil::MeanLineChoice meanLineOnly;
    meanLineOnly.MCL = 1;
    const bool meanLineMade = airfoil::CalcMeanLine(S, plane, dir, S, meanLineOnly, QStringLiteral("1"),
                                                    QStringLiteral("1"))
                                  .ok;
    engine::RecordMacro(QStringLiteral("CalcAirfoil"), QStringLiteral("Start"), S, plane, S);
    engine::RecordMacro(QStringLiteral("  CalcAirfoil"), QStringLiteral("Params"), QString::number(dir),
                        QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"),
                        QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1"));
    engine::RecordMacro(QStringLiteral("CalcAirfoil"), QStringLiteral("End"));
    bool built = false;
    if (meanLineMade) {
        const auto edge = [&](const QString& K, QLineEdit* field, QCheckBox* dim) {
            const int withDim = dim->isChecked() ? 1 : 0;
            built = blade::CalculateEdgeTchk(S, K, dir, field->text(), withDim).ok || built;
            engine::RecordMacro(QStringLiteral("CalcAirfoilEdge"), QStringLiteral("Start"), S, K, QString::number(dir),
                                field->text(), QString::number(withDim));
            engine::RecordMacro(QStringLiteral("CalcAirfoilEdge"), QStringLiteral("End"));
        };
        if (le)
            edge(QStringLiteral("LE"), txtLEDist, chkLEDim);
        if (te)
            edge(QStringLiteral("TE"), txtTEDist, chkTEDim);
    }
    core::mainWindow()->List_UpDate();
    return built;
}
