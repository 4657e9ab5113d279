#include "airfoil/frmMeanLine.h"

#include "airfoil/MeanLine.h"
#include "core/ExpressionEval.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/SectionPreview.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "platform/msgbox/MsgBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Places in twips as the layout gives them; 15 twips to a pixel.
QRect meanLineTwips(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// A percentage strictly between 0 and 100.
bool meanLinePercentageValid(const QString& text)
{
    const modOthers::ExpressionValue v = modOthers::EvaluateExpression(text);
    return !v.isError() && v.toDouble() > 0 && v.toDouble() < 100;
}

} // namespace

frmMeanLine::frmMeanLine(QWidget* parent) : QDialog(parent)
{
    using engine::KeyText;
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(KeyText(QStringLiteral("AIRF001"), QStringLiteral("Dialog Caption")));
    setFixedSize(meanLineTwips(0, 0, 5655, 7545).size());

    Frame1 = new QGroupBox(this);
    Frame1->setGeometry(meanLineTwips(240, 240, 5175, 3735));
    labObjList = new QLabel(KeyText(QStringLiteral("AIRF002"), QStringLiteral("Airfoil section")), Frame1);
    labObjList->setGeometry(meanLineTwips(240, 240, 2295, 255));
    objList = new QListWidget(Frame1);
    objList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    objList->setGeometry(meanLineTwips(240, 600, 2295, 2790));
    labLEDir = new QLabel(KeyText(QStringLiteral("AIRF003"), QStringLiteral("Leading Edge Direction")), Frame1);
    labLEDir->setGeometry(meanLineTwips(2760, 240, 2055, 255));
    Combo1 = new QComboBox(Frame1);
    Combo1->setGeometry(meanLineTwips(2760, 600, 2055, 315));
    labLETE = new QLabel(KeyText(QStringLiteral("AIRF004"), QStringLiteral("LE / TE")), Frame1);
    labLETE->setGeometry(meanLineTwips(2760, 1200, 735, 255));
    txtLEperc = new QLineEdit(QStringLiteral("5"), Frame1);
    txtLEperc->setAlignment(Qt::AlignCenter);
    txtLEperc->setGeometry(meanLineTwips(3480, 1200, 615, 285));
    txtTEPerc = new QLineEdit(QStringLiteral("5"), Frame1);
    txtTEPerc->setAlignment(Qt::AlignCenter);
    txtTEPerc->setGeometry(meanLineTwips(4200, 1200, 615, 285));
    Draw2D1 = new plotwerk::Draw2D(Frame1);
    Draw2D1->setGeometry(meanLineTwips(2760, 1680, 2055, 1815));

    Frame2 = new QGroupBox(this);
    Frame2->setGeometry(meanLineTwips(240, 4080, 5175, 2655));
    static const char* const captions[6][2] = {{"AIRF005", "Maximum Diameter"},      {"AIRF006", "Mean Line (MCL)"},
                                               {"AIRF007", "Pierce points on MCL"},  {"AIRF008", "Contact Line"},
                                               {"AIRF009", "Length points (caliper)"}, {"AIRF010", "Separate segments"}};
    for (int k = 0; k < 6; ++k) {
        chkCalcs[k] = new QCheckBox(KeyText(QString::fromLatin1(captions[k][0]), QString::fromLatin1(captions[k][1])),
                                    Frame2);
        chkCalcs[k]->setGeometry(meanLineTwips(240, 360 + 360 * k, 2055, 255));
        chkCalcs[k]->setChecked(true);
    }
    CancelButton = new QPushButton(KeyText(QStringLiteral("G06"), QStringLiteral("Cancel")), this);
    CancelButton->setGeometry(meanLineTwips(1200, 6960, 1215, 375));
    OKButton = new QPushButton(KeyText(QStringLiteral("G04"), QStringLiteral("OK")), this);
    OKButton->setGeometry(meanLineTwips(3240, 6960, 1215, 375));

    core::SectionPreview(*Draw2D1).SetUp();

    // The document's curves in store order; the current element is preselected.
    plotwerk::Draw2D& doc = core::mainWindow()->Draw2D1();
    const QString current = doc.GetPSeqName();
    for (const QString& name : engine::CurveNames()) {
        auto* item = new QListWidgetItem(name, objList);
        if (name == current) {
            item->setSelected(true);
            objList->setCurrentItem(item, QItemSelectionModel::Select);
        }
    }
    Combo1->addItems(airfoil::LeadingEdgeDirections(core::CurrentWorkPlane));
    Combo1->setCurrentIndex(0);
    RefreshPreview();

    connect(objList, &QListWidget::itemSelectionChanged, this, &frmMeanLine::RefreshPreview);
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::close);
    engine::CentreOnScreen(*this);
}

frmMeanLine::~frmMeanLine() = default;

frmMeanLine* frmMeanLine::Open(QWidget* owner)
{
    auto* dialog = new frmMeanLine(owner);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return dialog;
}

void frmMeanLine::RefreshPreview()
{
    QStringList selected;
    for (int k = 0; k < objList->count(); ++k)
        if (objList->item(k)->isSelected())
            selected << objList->item(k)->text();
    core::SectionPreview(*Draw2D1).RefreshSingle(objList->currentRow() >= 0 || !selected.isEmpty(), selected,
                                                 core::CurrentWorkPlane);
    Draw2D1->update();
}

bool frmMeanLine::OKButton_Click()
{
    if (objList->count() == 0)
        return false;
    if (!meanLinePercentageValid(txtLEperc->text())) {
        platform::MsgBox(QStringLiteral("Not valid value for LE percantage - between 0 and 100)!"), platform::vbExclamation);
        return false;
    }
    if (!meanLinePercentageValid(txtTEPerc->text())) {
        platform::MsgBox(QStringLiteral("Not valid value for TE percantage - between 0 and 100)!"), platform::vbExclamation);
        return false;
    }
    const auto flag = [this](int k) { return chkCalcs[k]->isChecked() ? 1 : 0; };
    const airfoil::MeanLineChoice choice{flag(0), flag(1), flag(2), flag(3), flag(4), flag(5)};
    if (!choice.any())
        return false;
    bool built = false;
    for (int k = 0; k < objList->count(); ++k) {
        if (!objList->item(k)->isSelected())
            continue;
        const QString name = objList->item(k)->text();
        const QString plane = core::CurrentWorkPlane;
        engine::RecordMacro(QStringLiteral("CalcAirfoil"), QStringLiteral("Start"), name, plane, name);
        engine::RecordMacro(QStringLiteral("  CalcAirfoil"), QStringLiteral("Params"),
                            QString::number(Combo1->currentIndex()), QString::number(flag(0)),
                            QString::number(flag(1)), QString::number(flag(2)), QString::number(flag(3)),
                            QString::number(flag(4)), QString::number(flag(5)), txtLEperc->text(), txtTEPerc->text());
        engine::RecordMacro(QStringLiteral("CalcAirfoil"), QStringLiteral("End"));
        if (!airfoil::CalcMeanLine(name, plane, Combo1->currentIndex(), name, choice, txtLEperc->text(),
                                   txtTEPerc->text())
                 .ok)
            return false; // reported; the sections after it are not built
        built = true;
    }
    return built;
}
