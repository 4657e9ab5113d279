#include "gear/frmPitchLinear.h"

#include "core/ExpressionBuilderEntry.h"
#include "core/ExpressionEval.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/modOthers_text.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "gear/PitchPrintPage.h"
#include "gear/PitchRunoutDialogs.h"
#include "gear/PitchRunoutWorkers.h"
#include "platform/msgbox/MsgBox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace {

bool linearPitchEvaluates(const QLineEdit* field, double* value = nullptr)
{
    const modOthers::ExpressionValue v = modOthers::EvaluateExpression(field->text());
    if (v.isError())
        return false;
    if (value)
        *value = v.toDouble();
    return true;
}

// The print buttons grow to their captions towards the left, the right one keeping its right
// edge and the gap between them as designed.
void linearPitchFitPrintButtons(QPushButton& left, QPushButton& right)
{
    const int gap = right.x() - (left.x() + left.width());
    const int rightEdge = right.x() + right.width();
    right.resize(std::max(right.width(), right.sizeHint().width()), right.height());
    right.move(rightEdge - right.width(), right.y());
    left.resize(std::max(left.width(), left.sizeHint().width()), left.height());
    left.move(right.x() - gap - left.width(), left.y());
}

} // namespace

frmPitchLinear::frmPitchLinear(QWidget* parent) : QDialog(parent)
{
    using engine::KeyText;
    using gearpitch::DialogTwips;
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(KeyText(QStringLiteral("PITCHL"), QStringLiteral("Dialog Caption")));
    setFixedSize(DialogTwips(0, 0, 9150, 8595).size());

    BuildSourceFrame(this, QRect(120, 120, 8895, 1455));
    labNomPitch = new QLabel(KeyText(QStringLiteral("PITCH06"), QStringLiteral("Nominal division")), Frame1);
    labNomPitch->setGeometry(DialogTwips(4560, 840, 1455, 255));
    txtNomDivision = new QLineEdit(Frame1);
    txtNomDivision->setAlignment(Qt::AlignRight);
    txtNomDivision->setGeometry(DialogTwips(6120, 840, 1215, 285));
    Label1 = new QLabel(KeyText(QStringLiteral("G02"), QStringLiteral("mm")), Frame1);
    Label1->setGeometry(DialogTwips(7440, 840, 615, 255));

    BuildSettingsFrame(this, QRect(120, 1680, 8895, 6135), QRect(6480, 240, 1095, 495));
    Command4 = new QPushButton(Frame2);
    Command4->setGeometry(DialogTwips(7680, 240, 1095, 495));
    Draw2D1 = new plotwerk::Draw2D(Frame2);
    Draw2D1->setGeometry(DialogTwips(120, 840, 5535, 5175));
    Text1 = new QPlainTextEdit(Frame2);
    Text1->setReadOnly(true);
    Text1->setGeometry(DialogTwips(5760, 840, 3015, 5175));
    BuildButtonRow(this, 7920, 2880, 4920);
    gearpitch::WidenForCaptions(*this, {Frame1, Frame2});
    // Two print buttons side by side: each says what it prints, the listing or the diagrams.
    const QString print = KeyText(QStringLiteral("MF06"), QStringLiteral("Print"));
    Command3->setText(print + QStringLiteral(" Axial Pitch Data"));
    Command4->setText(print + QStringLiteral(" fp / Fp"));
    linearPitchFitPrintButtons(*Command3, *Command4);
    core::AttachExpressionBuilder(txtNomDivision);
    core::AttachExpressionBuilder(txtAmp);

    Draw2D1->SetDev(QStringLiteral("TT"));
    Draw2D1->DFNPDF1(QStringLiteral("A1"), 0.5, 0.75, 0.95, 0.45);
    Draw2D1->DFNPDF1(QStringLiteral("A2"), 0.5, 0.25, 0.95, 0.45);
    Draw2D1->USEPDF(QStringLiteral("A1"));
    Draw2D1->SETPSC(-100, 100, -100, 100);

    connect(comboSource, &QComboBox::currentIndexChanged, this, [this] { comboSource_Click(); });
    for (QLineEdit* field : {txtAmp, txtNomDivision})
        connect(field, &QLineEdit::textChanged, this, [this] {
            if (linearPitchEvaluates(txtAmp) && linearPitchEvaluates(txtNomDivision))
                DiagramView();
        });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command1, &QPushButton::clicked, this, &QDialog::close);
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });

    const gearpitch::DocumentLists lists = gearpitch::ListDocumentElements();
    FillSourceAndResult(lists);
    engine::CentreOnScreen(*this);
}

frmPitchLinear::~frmPitchLinear() = default;

frmPitchLinear* frmPitchLinear::Open(QWidget* owner)
{
    auto* dialog = new frmPitchLinear(owner);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return dialog;
}

bool frmPitchLinear::DiagramView()
{
    previewAmp_ = gearpitch::PreviewAmplification(txtAmp->text(), previewAmp_, true);
    const QString source = comboSource->currentText();
    double nominal = 0;
    if (source.isEmpty() || !linearPitchEvaluates(txtNomDivision, &nominal))
        return false;
    if (core::CurrentWorkPlane != QLatin1String("XY")) {
        platform::MsgBox(gearpitch::OnlyXYPlaneText(), platform::vbOKOnly);
        return false;
    }
    const auto points = gearpitch::ReadEvaluationSource(source, 2, false);
    if (!points)
        return false;
    if (!core::MacroRunningFlag && points->size() > 500 &&
        platform::MsgBox(QStringLiteral("The current object has over 500 points! Do you want to continue? \r\n"
                                        "(The calculation may require some time...)"),
                         platform::vbYesNo) == platform::vbNo)
        return false;
    auto curves = gearpitch::BuildLinearPitchCurves(*points, nominal, previewAmp_, false);
    if (!curves)
        return false;
    Text1->setPlainText(curves->listing);
    // The report names the nominal pitch of its listing, as typed.
    listingNominal_ = txtNomDivision->text();
    std::tie(previewSingle_, previewCumulative_) = gearpitch::ShowPitchPreview(*Draw2D1, std::move(*curves), true);
    return true;
}

void frmPitchLinear::comboSource_Click()
{
    if (!linearPitchEvaluates(txtAmp))
        return;
    // The measured mean pitch replaces a typed one; a curve without a pitch leaves the field.
    if (const auto pitch = gearpitch::PitchActual(comboSource->currentText(), core::CurrentWorkPlane, false)) {
        const QSignalBlocker quiet(txtNomDivision);
        txtNomDivision->setText(modOthers::ShownNumber(*pitch));
    }
    if (linearPitchEvaluates(txtNomDivision))
        DiagramView();
}

bool frmPitchLinear::Command2_Click()
{
    double nominal = 0;
    if (!linearPitchEvaluates(txtAmp) || !linearPitchEvaluates(txtNomDivision, &nominal))
        return false;
    const QString source = comboSource->currentText(), res = txtRes->text();
    if (!engine::AcceptNewName(res))
        return false;
    // The worker gets the value, the block the text as typed.
    if (!gearpitch::CalculatePitchLinear(source, res, QString::number(nominal, 'g', 17), core::CurrentWorkPlane))
        return false;
    engine::RecordMacro(QStringLiteral("PitchLinear"), QStringLiteral("Start"), source, res, txtNomDivision->text());
    engine::RecordMacro(QStringLiteral("PitchLinear"), QStringLiteral("End"));
    close();
    return true;
}

bool frmPitchLinear::Command3_Click()
{
    return gearpitch::PrintAxialPitchReportAsAsked(this, *Draw2D1, listingNominal_, Text1->toPlainText());
}

bool frmPitchLinear::Command4_Click()
{
    return gearpitch::PrintPitchPageAsAsked(this, *Draw2D1, *core::mainWindow());
}
