#include "autoconstruct/frmAutoCenter.h"

#include "autoconstruct/AutoCentring.h"
#include "autoconstruct/DialogFields.h"
#include "common/geometry/DegMath.h"
#include "core/AppSettings.h"
#include "core/MainWindowLink.h"
#include "core/Picker.h"
#include "core/ProgramValues.h"
#include "core/modOthers_pick.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PlaneAxes.h"
#include "engine/DialogSupport.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"
#include "generate/GenerateSupport.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

frmAutoCenter::frmAutoCenter(QWidget* parent) : QDialog(parent)
{
    using engine::KeyText;
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    target_ = d.GetPSeqName();
    setWindowTitle(engine::KeyTextWithName(QStringLiteral("AUTOCEN"), QStringLiteral("Dialog Caption"), target_));
    List1 = new QListWidget(this);
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Command1 = generate::PickButton(this);
    Command1->setToolTip(KeyText(QStringLiteral("AUTOCEN01"), QString()));
    chkMultiple = new QCheckBox(KeyText(QStringLiteral("AUTOCEN05"), QStringLiteral("Multiple selection")), this);
    Draw2D1 = new plotwerk::Draw2D(this);
    Draw2D1->setFixedSize(200, 200);
    labAngle = new QLabel(KeyText(QStringLiteral("AUTOCEN02"), QStringLiteral("Angle")), this);
    txtAngle = generate::NumberField(QString(), this);
    chkCenterType = new QCheckBox(KeyText(QStringLiteral("AUTOCEN03"), QStringLiteral("Center on spline")), this);
    chkContactPoints = new QCheckBox(KeyText(QStringLiteral("AUTOCEN04"), QStringLiteral("Create contact points")), this);
    OKButton = new QPushButton(KeyText(QStringLiteral("G04"), QStringLiteral("OK")), this);
    butCancel = new QPushButton(KeyText(QStringLiteral("G06"), QStringLiteral("Cancel")), this);

    auto* right = new QGridLayout;
    right->addWidget(Draw2D1, 0, 0, 1, 2);
    right->addWidget(labAngle, 1, 0);
    right->addWidget(txtAngle, 1, 1);
    right->addWidget(chkCenterType, 2, 0, 1, 2);
    right->addWidget(chkContactPoints, 3, 0, 1, 2);
    auto* left = new QVBoxLayout;
    left->addWidget(List1);
    auto* pickRow = new QHBoxLayout;
    pickRow->addWidget(Command1);
    pickRow->addWidget(chkMultiple);
    left->addLayout(pickRow);
    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(engine::ButtonRow(butCancel, OKButton));

    Draw2D1->SetDev(QStringLiteral("TT"));
    Draw2D1->DFNPDF1(QStringLiteral("A"));
    Draw2D1->USEPDF(QStringLiteral("A"));
    Draw2D1->SETPSC(-100, 100, -100, 100);
    Draw2D1->SetBgrC(core::AppSettings.BackgroundC);

    List1->addItems(generate::ElementNames(d, [](const QString& t) { return t == QLatin1String("CIR"); }));
    d.LoadPseqName(target_);

    connect(List1, &QListWidget::itemClicked, this, &frmAutoCenter::List1_Click);
    connect(List1, &QListWidget::itemDoubleClicked, this, [](QListWidgetItem* item) {
        core::MainWindowLink* m = core::mainWindow();
        m->ActiveName() = item->text();
        if (!m->Draw2D1().LoadPseqName(item->text()))
            return;
        m->Draw2D1().SetBoolProp(QStringLiteral("Visible"), !m->Draw2D1().GetBoolProp(QStringLiteral("Visible")));
        m->SetCurveFlags(item->text());
        m->DrawP(false);
    });
    connect(Command1, &QPushButton::clicked, this, &frmAutoCenter::Command1_Click);
    connect(txtAngle, &QLineEdit::textChanged, this, &frmAutoCenter::DrawPreview);
    connect(Draw2D1, &plotwerk::Draw2D::MouseDown1, this,
            [this](int& button, int&, double x, double y) { PreviewMouse(button, x, y); });
    connect(Draw2D1, &plotwerk::Draw2D::MouseMove1, this,
            [this](int& button, int&, double x, double y) { PreviewMouse(button, x, y); });
    connect(OKButton, &QPushButton::clicked, this, &frmAutoCenter::OKButton_Click);
    connect(butCancel, &QPushButton::clicked, this, &QDialog::reject);
    txtAngle->setText(QStringLiteral("-90"));
    engine::PlaceTopLeft(*this);
}

frmAutoCenter* frmAutoCenter::Open(QWidget* owner) { return generate::OpenDialog<frmAutoCenter>(owner, false); }

void frmAutoCenter::DrawPreview()
{
    double theta = 0;
    if (!engine::IsNumericText(txtAngle->text().trimmed(), &theta))
        return;
    Draw2D1->CLSDRAW();
    Draw2D1->DRAWARROW(0, 0, 50 * geom::CosDeg(theta), 50 * geom::SinDeg(theta), 1, 255, 0.1, 45);
    Draw2D1->DRAWPNT(0, 0, QStringLiteral("o"), 0.2);
    Draw2D1->CharProp(QStringLiteral("Arial"), 7, false, false);
    QListWidgetItem* item = List1->currentItem();
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    const plotwerk::PlaneAxes* ax = plotwerk::planeAxes(core::CurrentWorkPlane);
    if (!item || !ax || !d.LoadPseqName(item->text()))
        return;
    plotwerk::Point c;
    c.x = d.GetDoubleProp(QStringLiteral("X"));
    c.y = d.GetDoubleProp(QStringLiteral("Y"));
    c.z = d.GetDoubleProp(QStringLiteral("Z"));
    const auto shown = [](double v) { return numtext::FileToUser(QString::number(v, 'f', 3)); };
    Draw2D1->DRAWSTR(0, 95, QStringLiteral("Diam : ") + shown(d.GetDoubleProp(QStringLiteral("A"))),
                     QStringLiteral("center"), QStringLiteral("down"));
    const QString plane = core::CurrentWorkPlane;
    Draw2D1->DRAWSTR(0, -95,
                     QStringLiteral("%1:%2 %3:%4").arg(plane[0]).arg(shown(c.*ax->p)).arg(plane[1]).arg(shown(c.*ax->q)),
                     QStringLiteral("center"), QStringLiteral("up"));
}

void frmAutoCenter::PreviewMouse(int button, double x, double y)
{
    if (button != 1)
        return;
    txtAngle->setText(QString::number(std::lround(geom::VectorAngleDeg(x, y))));
}

void frmAutoCenter::List1_Click()
{
    QListWidgetItem* item = List1->currentItem();
    if (!item)
        return;
    core::MainWindowLink* main = core::mainWindow();
    main->ActiveName() = item->text();
    main->Draw2D1().LoadPseqName(item->text());
    main->SetCurveFlags(item->text());
    main->DrawP(false);
    main->Draw2D1().LoadPseqName(item->text());
    modOthers::DrawElementHighlight(255);
    DrawPreview();
}

void frmAutoCenter::Command1_Click()
{
    core::MainWindowLink* main = core::mainWindow();
    core::PickRequest request;
    request.prompt = generate::PickPrompt(QStringLiteral("G14"));
    request.cursor = core::PickCursor::Hand;
    request.dialog = this;
    const int found = main->PickService().PickNearestElement(request, false, false, true, false, false);
    if (!chkMultiple->isChecked())
        List1->clearSelection();
    if (found <= 0)
        return;
    plotwerk::Draw2D& d = main->Draw2D1();
    d.LoadPseq(found);
    const QList<QListWidgetItem*> items = List1->findItems(d.GetPSeqName(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!items.isEmpty()) {
        items.front()->setSelected(true);
        List1->setCurrentItem(items.front(), QItemSelectionModel::Select);
    }
}

bool frmAutoCenter::OKButton_Click()
{
    if (!List1->currentItem())
        return false;
    double angle = 0;
    if (!engine::IsNumericText(txtAngle->text().trimmed(), &angle))
        return autoconstruct::RefuseNumberField(txtAngle);
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    const QString centerType = chkCenterType->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    const QString contacts = chkContactPoints->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    for (int row = 0; row < List1->count(); ++row) {
        QListWidgetItem* item = List1->item(row);
        if (!item->isSelected())
            continue;
        const QString circle = item->text();
        if (!d.LoadPseqName(circle)) {
            engine::ReportFailure(engine::MissingElementText(circle), platform::vbExclamation);
            continue;
        }
        QString values[4];
        const char* keys[4] = {"X", "Y", "Z", "A"};
        for (int k = 0; k < 4; ++k)
            values[k] = numtext::NumberText(d.GetDoubleProp(QString::fromLatin1(keys[k])));
        engine::RecordMacro(QStringLiteral("AutoCenter"), QStringLiteral("Start"), target_, circle, values[0], values[1],
                            values[2], values[3], engine::WithDecimalPoint(txtAngle->text()), centerType, contacts);
        engine::RecordMacro(QStringLiteral("AutoCenter"), QStringLiteral("End"), QString(), QString(), QString(),
                            QString(), QString(), QString(), QString(), QString(), QString());
        if (!d.LoadPseqName(target_)) {
            engine::ReportFailure(engine::MissingElementText(target_), platform::vbExclamation);
            return false;
        }
        autoconstruct::AutoCenter(circle, values[0], values[1], values[2], values[3], txtAngle->text(),
                                  centerType.toInt(), contacts, true);
    }
    if (d.LoadPseqName(target_)) {
        main->ActiveName() = target_;
        main->List_UpDate();
    }
    return true;
}
