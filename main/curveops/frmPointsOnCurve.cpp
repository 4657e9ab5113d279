#include "curveops/frmPointsOnCurve.h"

#include "core/ExpressionBuilderEntry.h"
#include "core/ExpressionEval.h"
#include "core/MainWindowLink.h"
#include "curveops/CurveResampling.h"
#include "drawcontrol/Draw2D.h"
#include "engine/CurveOptionsPanel.h"
#include "engine/DialogSupport.h"
#include "platform/msgbox/MsgBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace curveops {

frmPointsOnCurve::frmPointsOnCurve(QWidget* parent) : QDialog(parent)
{
    using engine::KeyText;
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Generate points on curve"));
    ObjList = new QListWidget(this);
    ObjList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    labResName = new QLabel(QStringLiteral("Sufix"), this);
    txtResName = new QLineEdit(QStringLiteral("_Recalc"), this);
    optMode[0] = new QRadioButton(QStringLiteral("Points Number"), this);
    optMode[1] = new QRadioButton(QStringLiteral("Density (pts/mm)"), this);
    labValue = new QLabel(QStringLiteral("Value"), this);
    txtValue = new QLineEdit(QStringLiteral("5"), this);
    txtValue->setAlignment(Qt::AlignCenter);
    core::AttachExpressionBuilder(txtValue);
    options = new engine::CurveOptionsPanel(engine::OptionPictures{}, this);
    cmdApply = new QPushButton(KeyText(QStringLiteral("G08"), QStringLiteral("Apply")), this);
    cmdCancel = new QPushButton(KeyText(QStringLiteral("G06"), QStringLiteral("Close")), this);
    cmdCancel->setAutoDefault(false);

    auto* fields = new QGridLayout;
    fields->addWidget(labResName, 0, 0);
    fields->addWidget(txtResName, 0, 1);
    fields->addWidget(optMode[0], 1, 0);
    fields->addWidget(optMode[1], 1, 1);
    fields->addWidget(labValue, 2, 0);
    fields->addWidget(txtValue, 2, 1);
    auto* right = new QVBoxLayout;
    right->addLayout(fields);
    right->addWidget(options);
    auto* top = new QHBoxLayout;
    top->addWidget(ObjList);
    top->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(engine::ButtonRow(cmdCancel, cmdApply));

    connect(ObjList, &QListWidget::itemClicked, this, [this] { ObjList_Click(); });
    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::close);

    // Load: the curves, the current one selected; open curve, external, material on left, density.
    cmdApply->setEnabled(false);
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    const QString current = d.GetPSeqName();
    ObjList->addItems(engine::CurveNames());
    const auto found = ObjList->findItems(current, Qt::MatchExactly);
    if (!found.isEmpty()) {
        found.front()->setSelected(true);
        cmdApply->setEnabled(true);  // the current curve counts as picked
    }
    d.LoadPseqName(current);
    options->selectDefaults(false);
    optMode[1]->setChecked(true);
    engine::CentreOnScreen(*this);
}

void frmPointsOnCurve::ObjList_Click()
{
    QListWidgetItem* item = ObjList->currentItem();
    if (!item)
        return;
    core::MainWindowLink& main = *core::mainWindow();
    main.ActiveName() = item->text();
    main.Draw2D1().LoadPseqName(item->text());
    cmdApply->setEnabled(true);
    main.DrawP(false);
}

int frmPointsOnCurve::cmdApply_Click()
{
    if (modOthers::EvaluateExpression(txtValue->text()).isError()) {
        platform::MsgBox(engine::KeyText(QStringLiteral("G35"), QStringLiteral("The value is not a valid number!")));
        txtValue->selectAll();
        txtValue->setFocus();
        return 0;
    }
    const QString sMode = optMode[0]->isChecked() ? QStringLiteral("number") : QStringLiteral("density");
    const QString sClosed = options->closedCode();
    const QString sMaterial = options->materialCode();
    const QString sExternal = options->externalCode();
    int made = 0;
    for (int i = 0; i < ObjList->count(); ++i) {
        QListWidgetItem* item = ObjList->item(i);
        if (!item->isSelected())
            continue;
        if (!NormalizePoints(item->text(), txtResName->text(), sClosed, sExternal, sMaterial, sMode, txtValue->text()))
            continue;  // said why; a curve not made records nothing
        engine::RecordMacro(QStringLiteral("NormalizePoints"), QStringLiteral("Start"), item->text(), txtResName->text(),
                            sClosed, sExternal, sMaterial, sMode, engine::WithDecimalPoint(txtValue->text()));
        engine::RecordMacro(QStringLiteral("NormalizePoints"), QStringLiteral("End"));
        ++made;
    }
    core::mainWindow()->List_UpDate();
    return made;
}

} // namespace curveops
