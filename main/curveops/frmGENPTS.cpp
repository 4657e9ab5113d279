#include "curveops/frmGENPTS.h"

#include "core/ExpressionBuilderEntry.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/modOthers_pick.h"
#include "curveops/CamLaws.h"
#include "curveops/PointSorting.h"
#include "curveops/PointTransform.h"
#include "curveops/TransformPictures.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "platform/msgbox/MsgBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace curveops {
namespace {

const QString kGenBlock = QStringLiteral("GenPts");

void recordGenPtsBlock(const QStringList& args)
{
    QStringList a = args;
    while (a.size() < 5)
        a << QString();
    engine::RecordMacro(kGenBlock, QStringLiteral("Start"), a[0], a[1], a[2], a[3], a[4]);
    engine::RecordMacro(kGenBlock, QStringLiteral("End"));
}

} // namespace

frmGENPTS::frmGENPTS(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Re-Calculate"));
    auto* dataFrame = new QGroupBox(QStringLiteral("Curve Data"), this);
    objList = new QListWidget(dataFrame);
    objList->setSelectionMode(QAbstractItemView::SingleSelection);
    (new QVBoxLayout(dataFrame))->addWidget(objList);

    Frame1 = new QGroupBox(QStringLiteral("Operation"), this);
    labField = new QLabel(QStringLiteral("Field"), Frame1);
    ComboField = new QComboBox(Frame1);
    ComboField->addItems({QStringLiteral("X (X)"), QStringLiteral("Y (Y)"), QStringLiteral("Z (Z)"),
                          QStringLiteral("Vector I (I)"), QStringLiteral("Vector J (J)"),
                          QStringLiteral("Vector K (K)"), QStringLiteral("Dev. (D)"),
                          QStringLiteral("Upp. Tol. (UT)"), QStringLiteral("Low. Tol. (LT)")});
    ComboField->setCurrentIndex(-1);
    labExp = new QLabel(QStringLiteral("Expression"), Frame1);
    ComboExp = new QComboBox(Frame1);
    ComboExp->setEditable(true);
    ComboExp->setEditText(QStringLiteral("0"));
    core::AttachExpressionBuilder(ComboExp->lineEdit());
    auto* opGrid = new QGridLayout(Frame1);
    opGrid->addWidget(labField, 0, 0);
    opGrid->addWidget(ComboField, 0, 1);
    opGrid->addWidget(labExp, 1, 0);
    opGrid->addWidget(ComboExp, 1, 1);

    auto* libFrame = new QGroupBox(QStringLiteral("Library"), this);
    ComboLib = new QComboBox(libFrame);
    ComboLib->addItems({QStringLiteral("Generic"), QStringLiteral("Sort to Angle"), QStringLiteral("Cam->Direct Low"),
                        QStringLiteral("Cam->Flat Low"), QStringLiteral("Sort to X"), QStringLiteral("Sort to Y"),
                        QStringLiteral("Sort to Z"), QStringLiteral("YZ -> XY"), QStringLiteral("ZX -> XY"),
                        QStringLiteral("Develop Cyl. cam")});
    Image1 = new QLabel(libFrame);
    labResName = new QLabel(QStringLiteral("Result Name"), libFrame);
    txtResName = new QLineEdit(libFrame);
    labOpt1 = new QLabel(QStringLiteral("Option 1"), libFrame);
    txtOpt1 = new QLineEdit(libFrame);
    labOpt2 = new QLabel(QStringLiteral("Option 2"), libFrame);
    txtOpt2 = new QLineEdit(libFrame);
    auto* libGrid = new QGridLayout(libFrame);
    libGrid->addWidget(ComboLib, 0, 0, 1, 2);
    libGrid->addWidget(Image1, 1, 0, 1, 2, Qt::AlignCenter);
    libGrid->addWidget(labResName, 2, 0);
    libGrid->addWidget(txtResName, 2, 1);
    libGrid->addWidget(labOpt1, 3, 0);
    libGrid->addWidget(txtOpt1, 3, 1);
    libGrid->addWidget(labOpt2, 4, 0);
    libGrid->addWidget(txtOpt2, 4, 1);

    OKButton = new QPushButton(QStringLiteral("Execute"), this);
    OKButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Close"), this);
    CancelButton->setAutoDefault(false);
    auto* layout = new QGridLayout(this);
    layout->addWidget(dataFrame, 0, 0, 2, 1);
    layout->addWidget(Frame1, 0, 1);
    layout->addWidget(libFrame, 1, 1);
    layout->addLayout(engine::ButtonRow(CancelButton, OKButton), 2, 0, 1, 2);

    connect(objList, &QListWidget::itemClicked, this, [this] { objList_Click(); });
    connect(ComboLib, qOverload<int>(&QComboBox::activated), this, [this](int i) { ComboLib_Click(i); });
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::close);

    // Load: the points, lines, circles and curves in store order, the current one selected;
    // the store's current element stays the one the caller made current.
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    const QString current = d.GetPSeqName();
    for (int i = 1; i <= d.CountPSeq(); ++i) {
        const auto e = d.PeekPseq(i);
        if (!e)
            continue;
        const QString& type = e->EleType;
        if (type == QLatin1String("PNT") || type == QLatin1String("CIR") || type == QLatin1String("LIN") ||
            type == QLatin1String("CRV")) {
            objList->addItem(e->PSeqName);
            if (e->PSeqName == current)
                objList->setCurrentRow(objList->count() - 1);
        }
    }
    ComboLib->setCurrentIndex(EntryGeneric);
    ComboLib_Click(EntryGeneric);
    engine::CentreOnScreen(*this);
}

void frmGENPTS::objList_Click()
{
    QListWidgetItem* item = objList->currentItem();
    if (!item)
        return;
    core::MainWindowLink& main = *core::mainWindow();
    main.ActiveName() = item->text();
    main.Draw2D1().LoadPseqName(item->text());
    main.DrawP(false);
    modOthers::DrawElementHighlight(255);
    ComboLib_Click(ComboLib->currentIndex());
}

void frmGENPTS::ComboLib_Click(int code)
{
    if (code < 0)
        return;
    Image1->setPixmap(TransformPicture(code));
    const QList<QListWidgetItem*> chosen = objList->selectedItems();
    const QString name = chosen.isEmpty() ? QString() : chosen.front()->text();
    const auto options = [this](bool show1, const char* cap1, const char* text1, bool show2, const char* cap2,
                                const char* text2) {
        labOpt1->setVisible(show1);
        txtOpt1->setVisible(show1);
        labOpt1->setText(QLatin1String(cap1));
        txtOpt1->setText(QLatin1String(text1));
        labOpt2->setVisible(show2);
        txtOpt2->setVisible(show2);
        if (show2) {
            labOpt2->setText(QLatin1String(cap2));
            txtOpt2->setText(QLatin1String(text2));
        }
    };
    const bool expressionFrame = code == EntryGeneric || code == EntryYZtoXY || code == EntryZXtoXY;
    Frame1->setVisible(expressionFrame);
    switch (code) {
    case EntryGeneric:
        for (QWidget* w : {static_cast<QWidget*>(labField), static_cast<QWidget*>(ComboField),
                           static_cast<QWidget*>(labExp), static_cast<QWidget*>(ComboExp)})
            w->show();
        break;
    case EntrySortAngle:
        options(true, "Start Angle", "0", false, "", "");
        txtResName->setText(name);
        break;
    case EntryCamDirect:
    case EntryCamFlat:
        options(true, "X Length", "360", true, "Start Angle", "90");
        txtResName->setText(name + (code == EntryCamDirect ? QStringLiteral("_DL") : QStringLiteral("_FL")));
        break;
    case EntrySortX:
    case EntrySortY:
    case EntrySortZ:
        labOpt1->hide();
        txtOpt1->hide();
        labOpt2->hide();
        txtOpt2->hide();
        txtResName->setText(name);
        break;
    case EntryYZtoXY:
    case EntryZXtoXY:
        for (QWidget* w : {static_cast<QWidget*>(labField), static_cast<QWidget*>(ComboField),
                           static_cast<QWidget*>(labExp), static_cast<QWidget*>(ComboExp)})
            w->hide();
        break;
    case EntryCylCam:
        options(false, "X Length", "0", true, "Start Angle", "0");
        txtResName->setText(name + QStringLiteral("_CL"));
        break;
    default:
        break;
    }
}

void frmGENPTS::OKButton_Click()
{
    const QList<QListWidgetItem*> chosen = objList->selectedItems();
    for (QListWidgetItem* item : chosen)
        runEntry(item->text(), ComboLib->currentIndex());
    if (core::MainWindowLink* main = core::mainWindow())
        main->DrawP(false);
}

void frmGENPTS::runEntry(const QString& name, int code)
{
    core::MainWindowLink& main = *core::mainWindow();
    plotwerk::Draw2D& d = main.Draw2D1();
    if (!d.LoadPseqName(name)) {
        engine::ReportFailure(QStringLiteral("The element \"%1\" is not in the document.").arg(name));
        return;
    }
    main.ActiveName() = name;
    const QString resName = txtResName->text();
    const QString opt1 = engine::WithDecimalPoint(txtOpt1->text());
    const QString opt2 = engine::WithDecimalPoint(txtOpt2->text());
    double v1 = 0, v2 = 0;
    const bool opt1Number = engine::IsNumericText(txtOpt1->text(), &v1);
    const bool bothNumbers = opt1Number && engine::IsNumericText(txtOpt2->text(), &v2);
    switch (code) {
    case EntryGeneric: {
        const int field = ComboField->currentIndex();
        const QString expression = ComboExp->currentText();
        QString why;
        if (!GenPts(field, expression, &why)) {
            engine::ReportFailure(QStringLiteral("The expression \"%1\" cannot be used: %2").arg(expression, why),
                                  platform::vbExclamation);
            return;  // the points are as they were; nothing is recorded
        }
        recordGenPtsBlock({QStringLiteral("0"), name, QString::number(field), expression});
        if (!core::MacroRunningFlag)
            platform::MsgBox(QStringLiteral("Executed expression: ") + expression + QStringLiteral(" on ") +
                                 ComboField->currentText(),
                             platform::vbOKOnly);
        return;
    }
    case EntrySortAngle: {
        const bool sorted = opt1Number ? SortAng(v1, true, resName) : SortAng(0, true, QStringLiteral("Unnamed"));
        if (sorted)
            recordGenPtsBlock({QStringLiteral("1"), name, opt1, resName});
        return;
    }
    case EntryCamDirect:
        if (bothNumbers ? CreateLow(resName, v1, v2) : CreateLow(resName, 360, 90)) {
            recordGenPtsBlock({QStringLiteral("2"), name, opt1, opt2, resName});
            hide();
        }
        return;
    case EntryCamFlat:
        bothNumbers ? CreateLowF(resName, v1, v2) : CreateLowF(resName, 360, 90);
        return;
    case EntrySortX:
    case EntrySortY:
    case EntrySortZ: {
        const char* axes[3] = {"X", "Y", "Z"};
        SortAxis(QLatin1String(axes[code - EntrySortX]), true, resName);
        return;
    }
    case EntryYZtoXY:
    case EntryZXtoXY:
        d.ConvertCoord(code == EntryYZtoXY ? QStringLiteral("YZ") : QStringLiteral("ZX"));
        recordGenPtsBlock({QString::number(code), d.GetPSeqName()});
        return;
    case EntryCylCam:
        if (bothNumbers ? CreateCylLow(resName, v2) : CreateCylLow(resName, 90)) {
            recordGenPtsBlock({QStringLiteral("9"), name, opt1, opt2, resName});
            hide();
        }
        return;
    default:
        return;
    }
}

} // namespace curveops
