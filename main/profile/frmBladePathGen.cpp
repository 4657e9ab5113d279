#include "profile/frmBladePathGen.h"

#include "profile/BladeScanPath.h"
#include "profile/BladeSectionList.h"
#include "core/ExpressionBuilderEntry.h"
#include "core/SectionPreview.h"
#include "drawcontrol/ColorCodes.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>

namespace {

QLineEdit* pathGenField(QWidget* parent, const char* text, int left, int top)
{
    auto* field = new QLineEdit(QString::fromLatin1(text), parent);
    field->setAlignment(Qt::AlignRight);
    field->setGeometry(blade::BladeDialogTwips(left, top, 975, 285));
    core::AttachExpressionBuilder(field);
    return field;
}

// The stop-diameter picture: a probe ball with its diameter.
QPixmap pathGenStopDiameterPicture()
{
    QPixmap pm(32, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.2));
    p.drawEllipse(QRectF(8, 2, 16, 16));
    p.drawLine(QPointF(1, 10), QPointF(31, 10));
    p.drawLine(QPointF(8, 7), QPointF(8, 13));
    p.drawLine(QPointF(24, 7), QPointF(24, 13));
    return pm;
}

} // namespace

frmBladePathGen::frmBladePathGen(QWidget* parent) : QDialog(parent)
{
    using engine::KeyText;
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(KeyText(QStringLiteral("GENBLADE"), QStringLiteral("Dialog Caption")));
    setFixedSize(blade::BladeDialogTwips(0, 0, 7560, 5520).size());

    objList = new QListWidget(this);
    objList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    objList->setGeometry(blade::BladeDialogTwips(240, 240, 2415, 2655));
    Draw2D1 = new plotwerk::Draw2D(this);
    Draw2D1->setGeometry(blade::BladeDialogTwips(240, 3000, 2415, 2175));

    labSide = new QLabel(KeyText(QStringLiteral("GENBLADE01"), QStringLiteral("Side")), this);
    labSide->setGeometry(blade::BladeDialogTwips(2880, 240, 1335, 255));
    comboSide = new QComboBox(this);
    comboSide->setGeometry(blade::BladeDialogTwips(4320, 240, 1455, 315));
    labEdgeP = new QLabel(KeyText(QStringLiteral("GENBLADE03"), QStringLiteral("Edge")), this);
    labEdgeP->setGeometry(blade::BladeDialogTwips(4320, 840, 975, 255));
    labSideP = new QLabel(KeyText(QStringLiteral("GENBLADE02"), QStringLiteral("Side")), this);
    labSideP->setGeometry(blade::BladeDialogTwips(5400, 840, 975, 255));
    labSpeed = new QLabel(KeyText(QStringLiteral("GENBLADE04"), QStringLiteral("Speed")), this);
    labSpeed->setGeometry(blade::BladeDialogTwips(2880, 1200, 1335, 255));
    txtEdgeSpeed = pathGenField(this, "2", 4320, 1200);
    txtSideSpeed = pathGenField(this, "10", 5400, 1200);
    labDensity = new QLabel(KeyText(QStringLiteral("GENBLADE05"), QStringLiteral("Density")), this);
    labDensity->setGeometry(blade::BladeDialogTwips(2880, 1620, 1335, 255));
    txtEdgeDensity = pathGenField(this, "20", 4320, 1620);
    txtSideDensity = pathGenField(this, "3", 5400, 1620);
    labMove = new QLabel(KeyText(QStringLiteral("GENBLADE06"), QStringLiteral("Move")), this);
    labMove->setGeometry(blade::BladeDialogTwips(2880, 2160, 1335, 255));
    txtMove = pathGenField(this, "50", 4320, 2160);
    Image1 = new QLabel(this);
    Image1->setPixmap(pathGenStopDiameterPicture());
    Image1->setGeometry(blade::BladeDialogTwips(2880, 2580, 1335, 300));
    txtPrbDia = pathGenField(this, "3", 4320, 2580);
    labOvertravel = new QLabel(KeyText(QStringLiteral("GENBLADE07"), QStringLiteral("Overtravel")), this);
    labOvertravel->setGeometry(blade::BladeDialogTwips(2880, 3000, 1335, 255));
    txtOverTravel = pathGenField(this, "2", 4320, 3000);
    chkProbeComp = new QCheckBox(KeyText(QStringLiteral("GENBLADE08"), QStringLiteral("Probe compensation")), this);
    chkProbeComp->setGeometry(blade::BladeDialogTwips(2880, 3480, 3495, 255));
    Command1 = new QPushButton(KeyText(QStringLiteral("GENBLADE09"), QStringLiteral("Generate")), this);
    Command1->setGeometry(blade::BladeDialogTwips(4560, 4800, 1215, 375));
    CancelButton = new QPushButton(KeyText(QStringLiteral("G06"), QStringLiteral("Close")), this);
    CancelButton->setGeometry(blade::BladeDialogTwips(6000, 4800, 1215, 375));

    core::SectionPreview(*Draw2D1).SetUp();
    // Store order; the document's current element stays current (the look-up only reads).
    objList->addItems(engine::CurveNames());
    comboSide->addItems({QStringLiteral("Down"), QStringLiteral("Right"), QStringLiteral("Up"), QStringLiteral("Left")});
    comboSide->setCurrentIndex(0);
    RefreshPreview();

    connect(objList, &QListWidget::itemSelectionChanged, this, &frmBladePathGen::RefreshPreview);
    connect(comboSide, &QComboBox::currentIndexChanged, this, &frmBladePathGen::RefreshPreview);
    connect(Draw2D1, &plotwerk::Draw2D::FieldClick, this, [this](double, double) { Draw2D1_FieldClick(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    engine::CentreOnScreen(*this);
}

frmBladePathGen::~frmBladePathGen() = default;

void frmBladePathGen::RefreshPreview()
{
    if (!blade::RefreshSectionPreview(*Draw2D1, *objList, 1.1))
        return;
    const double x0 = Draw2D1->GetXmin().toDouble(), x1 = Draw2D1->GetXmax().toDouble();
    const double y0 = Draw2D1->GetYmin().toDouble(), y1 = Draw2D1->GetYmax().toDouble();
    const double xc = (x0 + x1) / 2, yc = (y0 + y1) / 2, w = x1 - x0, h = y1 - y0;
    const double at[4][2] = {{xc, yc - 0.3 * h}, {xc + 0.3 * w, yc}, {xc, yc + 0.3 * h}, {xc - 0.3 * w, yc}};
    const int side = std::clamp(comboSide->currentIndex(), 0, 3);
    Draw2D1->DRAWPNT(at[side][0], at[side][1], QStringLiteral("o"), 0.05, plotwerk::colorcode::kRed);
    Draw2D1->DrawProp();
    Draw2D1->update();
}

int frmBladePathGen::Command1_Click()
{
    QLineEdit* const fields[] = {txtSideSpeed, txtSideDensity, txtEdgeSpeed, txtEdgeDensity,
                                 txtPrbDia,    txtOverTravel,  txtMove};
    int built = 0;
    for (int k = 0; k < objList->count(); ++k) {
        QListWidgetItem* item = objList->item(k);
        if (!item->isSelected())
            continue;
        const blade::BladeScanOutcome r = blade::CreateBladeScan(
            item->text(), comboSide->currentIndex(), txtEdgeSpeed->text(), txtEdgeDensity->text(),
            txtSideSpeed->text(), txtSideDensity->text(), txtMove->text(), chkProbeComp->isChecked() ? 1 : 0,
            txtPrbDia->text(), txtOverTravel->text(), 0.07, 0.07);
        if (!r.ok) {
            // The same refusal would follow for every section after it: stop, this one stays selected.
            if (r.badField != blade::BladeScanField::None) {
                QLineEdit* field = fields[int(r.badField)];
                field->selectAll();
                field->setFocus();
            }
            break;
        }
        ++built;
        item->setSelected(false);
    }
    return built;
}

void frmBladePathGen::Draw2D1_FieldClick() { comboSide->setCurrentIndex((comboSide->currentIndex() + 1) % 4); }
