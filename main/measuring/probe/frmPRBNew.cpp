#include "measuring/probe/frmPRBNew.h"

#include "common/geometry/DegMath.h"
#include "core/ExpressionEval.h"
#include "core/SectionPreview.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "measuring/probe/ProbeFolder.h"
#include "platform/msgbox/MsgBox.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The diameter field's value; false (said to the user) when it is not a number or not one a
// tip can take, as the configuration file is read.
bool probeDiameter(const QLineEdit& field, double& d)
{
    const auto v = modOthers::EvaluateExpression(field.text());
    const QString problem = v.isError() ? QStringLiteral("is not a number")
                                        : clsPRBCFG::TipValueProblem(QStringLiteral("d"), v.toDouble());
    if (!problem.isEmpty()) {
        engine::ReportFailure(QStringLiteral("The diameter \"%1\" %2.").arg(field.text(), problem),
                              platform::vbExclamation);
        return false;
    }
    d = v.toDouble();
    return true;
}

} // namespace

frmPRBNew::frmPRBNew(QString& editName, QWidget* parent) : QDialog(parent), editName_(editName)
{
    setWindowTitle(QStringLiteral("Probe Configuration"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    labName = new QLabel(QStringLiteral("Name:"), this);
    txtName = new QLineEdit(this);
    Frame1 = new QGroupBox(QStringLiteral("Predefined tip number"), this);
    auto* grid = new QGridLayout(Frame1);
    for (int i = 0; i < 12; ++i) {
        cmdCreate[i] = new QPushButton(QString::number(i + 1), Frame1);
        cmdCreate[i]->setFixedSize(33, 33);
        cmdCreate[i]->setEnabled(i >= 2);
        grid->addWidget(cmdCreate[i], i / 4, i % 4);
        connect(cmdCreate[i], &QPushButton::clicked, this, [this, i] { cmdCreate_Click(i); });
    }
    txtRotate = new QLineEdit(QStringLiteral("0"), this);
    txtRotate->setAlignment(Qt::AlignRight);
    cmdRotate = new QPushButton(QStringLiteral("Rotate"), this);
    txtD = new QLineEdit(QStringLiteral("3"), this);
    txtD->setAlignment(Qt::AlignRight);
    cmdSetDiam = new QPushButton(QStringLiteral("Set Diam."), this);
    chkSetForAll = new QCheckBox(QStringLiteral("Set diameter for all tips"), this);
    chkSetForAll->setChecked(true);
    auto* tipsLabel = new QLabel(QStringLiteral("Tips List:"), this);
    List1 = new QListWidget(this);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->setFixedWidth(145);
    Draw2D1 = new plotwerk::Draw2D(this);
    Draw2D1->setFixedSize(257, 249);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    OKButton = new QPushButton(QStringLiteral("OK"), this);

    auto* left = new QVBoxLayout;
    left->addWidget(labName);
    left->addWidget(txtName);
    left->addWidget(Frame1);
    auto* rotateRow = new QHBoxLayout;
    rotateRow->addWidget(txtRotate);
    rotateRow->addWidget(cmdRotate);
    left->addLayout(rotateRow);
    auto* diameterRow = new QHBoxLayout;
    diameterRow->addWidget(txtD);
    diameterRow->addWidget(cmdSetDiam);
    left->addLayout(diameterRow);
    left->addWidget(chkSetForAll);
    auto* middle = new QVBoxLayout;
    middle->addWidget(tipsLabel);
    middle->addWidget(List1);
    auto* row = new QHBoxLayout;
    row->addLayout(left);
    row->addLayout(middle);
    row->addWidget(Draw2D1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(engine::ButtonRow(CancelButton, OKButton));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdRotate, &QPushButton::clicked, this, &frmPRBNew::cmdRotate_Click);
    connect(cmdSetDiam, &QPushButton::clicked, this, &frmPRBNew::cmdSetDiam_Click);
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });
    connect(OKButton, &QPushButton::clicked, this, &frmPRBNew::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    engine::CentreOnScreen(*this);
    core::SectionPreview(*Draw2D1).SetUp();
    if (editName_.isEmpty())
        return;
    txtName->setEnabled(false);
    txtName->setText(editName_.left(std::max<qsizetype>(0, editName_.size() - 7)));
    QString reason;
    if (!cfg_.Load(probe::ConfigurationPath(editName_), &reason)) {
        // Saving a partly read configuration back would lose the rest of its file.
        loaded_ = false;
        engine::ReportFailure(
            QStringLiteral("The configuration \"%1\" cannot be read whole; it is not opened for editing.\n\n(%2)")
                .arg(editName_, reason),
            platform::vbExclamation);
        return;
    }
    redraw();
    cfg_.ListTips(*List1);
}

void frmPRBNew::redraw() { cfg_.DrawCFG(*Draw2D1, QString()); }

int frmPRBNew::selectedTip() const
{
    const QListWidgetItem* item = List1->currentItem();
    return item && item->isSelected() ? List1->row(item) + 1 : 0;
}

void frmPRBNew::cmdCreate_Click(int index)
{
    const int n = index + 1;
    if (n < 3 || n > 12)
        return;
    double d = 0;
    if (!probeDiameter(*txtD, d))
        return;
    cfg_.ClearTips();
    for (int k = 1; k <= n; ++k) {
        const double theta = (k - 1) * geom::kTwoPi / n;
        cfg_.AddTip(QStringLiteral("TIP") + QString::number(k), 50 * std::cos(theta), 50 * std::sin(theta), 0, 0, 0,
                    0, d, 0, 0, QStringLiteral("MT5"));
    }
    redraw();
    cfg_.ListTips(*List1);
}

void frmPRBNew::cmdRotate_Click()
{
    bool ok = false;
    const double angle = QLocale().toDouble(txtRotate->text().trimmed(), &ok);
    if (!ok || !std::isfinite(angle)) {
        engine::ReportFailure(QStringLiteral("The rotation \"%1\" is not a number.").arg(txtRotate->text()),
                              platform::vbExclamation);
        return;
    }
    cfg_.RotateAll(angle);
    redraw();
    cfg_.ListTips(*List1);
}

void frmPRBNew::cmdSetDiam_Click()
{
    double d = 0;
    if (!probeDiameter(*txtD, d) || cfg_.CountTips() == 0)
        return;
    const int selected = selectedTip();
    const bool all = selected == 0 || chkSetForAll->isChecked();
    if (all)
        cfg_.SetDiamAll(d);
    else
        cfg_.SetTipPropByN(selected, QStringLiteral("d"), d);
    const int marked = all ? cfg_.CountTips() : selected;
    redraw();
    cfg_.HighlightTip(marked, *Draw2D1);
}

void frmPRBNew::List1_Click()
{
    const int tip = selectedTip();
    if (tip == 0)
        return;
    redraw();
    cfg_.HighlightTip(tip, *Draw2D1);
    txtD->setText(engine::UserNumberText(cfg_.Tip(tip).d));
}

void frmPRBNew::List1_DblClick()
{
    const int tip = selectedTip();
    if (tip == 0)
        return;
    cfg_.EditTip(tip);
    redraw();
    cfg_.HighlightTip(tip, *Draw2D1);
    cfg_.ListTips(*List1);
}

void frmPRBNew::OKButton_Click()
{
    const QString name = txtName->text();
    QString why;
    if (!probe::AcceptConfigurationName(name, &why)) {
        engine::ReportFailure(why, platform::vbExclamation);
        txtName->setFocus();
        return;
    }
    const QString fileName = name + probe::kProbeExtension;
    const QString path = probe::WritableConfigurationPath(fileName);
    if (txtName->isEnabled() && QFileInfo::exists(probe::ConfigurationPath(fileName)) &&
        platform::MsgBox(QStringLiteral("Replace ") + QFileInfo(path).fileName() + QStringLiteral(" ?"),
                         platform::vbYesNo | platform::vbQuestion) != platform::vbYes)
        return;
    if (!cfg_.Save(path, &why)) {
        engine::ReportFailure(QStringLiteral("The configuration cannot be saved to \"%1\": %2").arg(path, why),
                              platform::vbExclamation);
        return;
    }
    editName_ = fileName;
    probe::SetCurrentConfiguration(fileName);
    accept();
}
