#include "gear/frmRunout.h"

#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/modOthers_pick.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "gear/PitchDialogFrames.h"
#include "gear/PitchRunoutCurves.h"
#include "gear/PitchRunoutDialogs.h"
#include "gear/PitchRunoutWorkers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kRunoutCollapsed = 3325;
constexpr int kRunoutExpanded = 9315;

} // namespace

frmRunout::frmRunout(QWidget* parent) : QDialog(parent)
{
    using engine::KeyText;
    using gearpitch::DialogTwips;
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(KeyText(QStringLiteral("RUNOUT"), QStringLiteral("Dialog Caption")));
    setFixedSize(DialogTwips(0, 0, 6030, kRunoutCollapsed).size());

    Frame1 = new QGroupBox(KeyText(QStringLiteral("RUNOUT01"), QStringLiteral("Source points and reference")), this);
    Frame1->setGeometry(DialogTwips(120, 240, 5655, 1935));
    labResName = new QLabel(KeyText(QStringLiteral("RUNOUT02"), QStringLiteral("Result")), Frame1);
    labResName->setGeometry(DialogTwips(240, 480, 1335, 255));
    txtRes = new QLineEdit(Frame1);
    txtRes->setGeometry(DialogTwips(1680, 480, 1455, 285));
    chkHystogram = new QCheckBox(KeyText(QStringLiteral("RUNOUT03"), QStringLiteral("As histogram")), Frame1);
    chkHystogram->setGeometry(DialogTwips(3480, 480, 1935, 255));
    labSource = new QLabel(KeyText(QStringLiteral("RUNOUT04"), QStringLiteral("Source points")), Frame1);
    labSource->setGeometry(DialogTwips(240, 960, 1335, 255));
    comboSource = new QComboBox(Frame1);
    comboSource->setGeometry(DialogTwips(1680, 960, 2535, 315));
    labRef = new QLabel(KeyText(QStringLiteral("RUNOUT05"), QStringLiteral("Reference point:")), Frame1);
    labRef->setGeometry(DialogTwips(240, 1440, 1335, 255));
    txtRef1 = new QLineEdit(QStringLiteral("0"), Frame1);
    txtRef1->setAlignment(Qt::AlignRight);
    txtRef1->setGeometry(DialogTwips(1680, 1440, 615, 285));
    txtRef2 = new QLineEdit(QStringLiteral("0"), Frame1);
    txtRef2->setAlignment(Qt::AlignRight);
    txtRef2->setGeometry(DialogTwips(2400, 1440, 615, 285));
    labRefSource = new QLabel(KeyText(QStringLiteral("RUNOUT06"), QStringLiteral("from")), Frame1);
    labRefSource->setGeometry(DialogTwips(3120, 1440, 615, 255));
    comboRefSource = new QComboBox(Frame1);
    comboRefSource->setGeometry(DialogTwips(3600, 1440, 1935, 315));
    CancelButton = new QPushButton(KeyText(QStringLiteral("G05"), QStringLiteral("Cancel")), this);
    CancelButton->setGeometry(DialogTwips(1560, 2280, 1215, 375));
    OKButton = new QPushButton(KeyText(QStringLiteral("G22"), QStringLiteral("OK")), this);
    OKButton->setGeometry(DialogTwips(3000, 2280, 1215, 375));
    Check1 = new QCheckBox(KeyText(QStringLiteral("RUNOUT07"), QStringLiteral("Preview")), this);
    Check1->setGeometry(DialogTwips(120, 2400, 1335, 255));
    Frame2 = new QGroupBox(KeyText(QStringLiteral("RUNOUT08"), QStringLiteral("Settings")), this);
    Frame2->setGeometry(DialogTwips(120, 2880, 5775, 5655));
    labDiaType = new QLabel(KeyText(QStringLiteral("RUNOUT09"), QStringLiteral("Diagram")), Frame2);
    labDiaType->setGeometry(DialogTwips(240, 360, 1095, 255));
    comboDiaType = new QComboBox(Frame2);
    comboDiaType->setGeometry(DialogTwips(1560, 360, 1695, 315));
    labAmp = new QLabel(KeyText(QStringLiteral("RUNOUT10"), QStringLiteral("Amplif.")), Frame2);
    labAmp->setGeometry(DialogTwips(3480, 360, 975, 255));
    txtAmp = new QLineEdit(QStringLiteral("100"), Frame2);
    txtAmp->setAlignment(Qt::AlignRight);
    txtAmp->setGeometry(DialogTwips(4560, 360, 735, 285));
    Draw2D1 = new plotwerk::Draw2D(Frame2);
    Draw2D1->setGeometry(DialogTwips(120, 840, 5535, 4695));
    comboDiaType->addItem(KeyText(QStringLiteral("RUNOUT11"), QStringLiteral("Linear")));
    comboDiaType->addItem(KeyText(QStringLiteral("RUNOUT12"), QStringLiteral("Polar")));
    comboDiaType->setCurrentIndex(0);
    gearpitch::WidenForCaptions(*this, {Frame1, Frame2});

    Draw2D1->SetDev(QStringLiteral("TT"));
    Draw2D1->DFNPDF1(QStringLiteral("A"), 0.5, 0.5, 0.95, 0.95);
    Draw2D1->USEPDF(QStringLiteral("A"));
    Draw2D1->SETPSC(-100, 100, -100, 100);

    recordingAtLoad_ = core::MacroRecordingFlag;
    labRefSource->setVisible(!recordingAtLoad_);
    comboRefSource->setVisible(!recordingAtLoad_);
    const gearpitch::DocumentLists lists = gearpitch::ListDocumentElements();
    comboRefSource->addItems(lists.references);
    comboRefSource->setCurrentIndex(-1);
    gearpitch::FillSourceList(*comboSource, lists);
    txtRes->setText(engine::ProposeResultName(core::NameBaseRUN));

    const auto preview = [this] { Preview(); };
    connect(comboSource, &QComboBox::currentIndexChanged, this, preview);
    connect(comboDiaType, &QComboBox::currentIndexChanged, this, preview);
    for (QLineEdit* field : {txtRef1, txtRef2, txtAmp})
        connect(field, &QLineEdit::textChanged, this, [this](const QString& text) {
            if (engine::IsNumericText(text.trimmed()))
                Preview();
        });
    connect(comboRefSource, &QComboBox::activated, this, [this] { comboRefSource_Click(); });
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) {
        setFixedSize(width(), gearpitch::DialogTwips(0, 0, 6030, on ? kRunoutExpanded : kRunoutCollapsed).height());
        Preview();
    });
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::close);
    Check1->setChecked(true);
    engine::CentreOnScreen(*this);
}

frmRunout::~frmRunout() = default;

frmRunout* frmRunout::Open(QWidget* owner)
{
    auto* dialog = new frmRunout(owner);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return dialog;
}

bool frmRunout::Preview()
{
    double ref1 = 0, ref2 = 0;
    previewAmp_ = gearpitch::PreviewAmplification(txtAmp->text(), previewAmp_, false);
    if (!engine::IsNumericText(txtRef1->text().trimmed(), &ref1) ||
        !engine::IsNumericText(txtRef2->text().trimmed(), &ref2))
        return false;
    const auto source = gearpitch::ReadEvaluationSource(comboSource->currentText(), gearpitch::kFewestRunoutPoints, false);
    if (!source)
        return false;
    auto curves = gearpitch::BuildRunoutCurves(*source, ref1, ref2, core::CurrentWorkPlane, previewAmp_);
    if (!curves)
        return false;
    plotwerk::Draw2D& d = *Draw2D1;
    const QString polarName = QStringLiteral("Runout"), steppedName = QStringLiteral("Runout_L");
    d.AdoptPSeq(std::move(curves->polar));
    d.SavePseq(polarName);
    d.AdoptPSeq(std::move(curves->stepped));
    d.SavePseq(steppedName);

    d.SetDev(QStringLiteral("TT"));
    d.CLSDRAW();
    d.USEPDF(QStringLiteral("A"));
    const bool polar = comboDiaType->currentIndex() != 0;
    const double n = static_cast<double>(source->size());
    // The polar window about the plane's origin; a last radius of 0 or less would give an empty
    // or reversed window, so its size is taken.
    double R = std::fabs(curves->values.lastRadius);
    if (R == 0)
        R = 1;
    d.LoadPseqName(polar ? polarName : steppedName);
    // Large runouts at a large amplification widen the window so the trace stays inside.
    double hi = 0, lo = 0;
    int hiN = 0, loN = 0;
    d.FindMaxErr(hi, lo, hiN, loN);
    const double half = gearpitch::StepDiagramHalfHeight(hi, lo, previewAmp_);
    if (polar) {
        const double reach = 1.25 * std::max(std::fabs(hi), std::fabs(lo)) * std::fabs(previewAmp_);
        const double P = std::isfinite(reach) ? std::max(1.5 * R, R + reach) : 1.5 * R;
        d.SETPSC1(-P, P, -P, P);
    } else {
        d.SETPSC1(0.0, n + 1, -half, half);
    }
    d.DrawProp(0, 1, 2);
    d.DrawPSEQ(core::CurrentWorkPlane, false, false);
    previewFr_ = curves->values.Fr;
    d.DFNPDF1(QStringLiteral("B"), 0.5, 0.5, 0.95, 0.95);
    d.USEPDF(QStringLiteral("B"));
    d.SETPSC(-100, 100, -100, 100);
    d.DRAWSTR(-100, 100, QStringLiteral("Fr ") + modOthers::ShownNumber(previewFr_), QStringLiteral("left"),
              QStringLiteral("down"), false);
    d.USEPDF(QStringLiteral("A"));
    d.update();
    return true;
}

void frmRunout::comboRefSource_Click()
{
    const QString name = comboRefSource->currentText();
    if (name.isEmpty())
        return;
    core::MainWindowLink* main = core::mainWindow();
    main->DrawP(false);
    plotwerk::Draw2D& doc = main->Draw2D1();
    // The chosen element is highlighted, not the one current before it.
    if (!doc.LoadPseqName(name))
        return;
    modOthers::DrawElementHighlight(255);
    const auto [first, second] = gearpitch::CentreInPlane(doc, core::CurrentWorkPlane);
    txtRef1->setText(modOthers::ShownNumber(first));
    txtRef2->setText(modOthers::ShownNumber(second));
}

bool frmRunout::OKButton_Click()
{
    double ref1 = 0, ref2 = 0;
    if (!engine::IsNumericText(txtRef1->text().trimmed(), &ref1) ||
        !engine::IsNumericText(txtRef2->text().trimmed(), &ref2))
        return false;
    const QString source = comboSource->currentText(), res = txtRes->text();
    if (!gearpitch::ReadEvaluationSource(source, gearpitch::kFewestRunoutPoints, true) || !engine::AcceptNewName(res))
        return false;
    const int hystogram = chkHystogram->isChecked() ? 1 : 0;
    // Recorded once the result is made, so a refused run leaves no block behind.
    if (!gearpitch::CalculateRunout(source, ref1, ref2, res, hystogram, core::CurrentWorkPlane))
        return false;
    engine::RecordMacro(QStringLiteral("Runout"), QStringLiteral("Start"), source,
                        engine::WithDecimalPoint(txtRef1->text().trimmed()),
                        engine::WithDecimalPoint(txtRef2->text().trimmed()), res, QString::number(hystogram));
    engine::RecordMacro(QStringLiteral("Runout"), QStringLiteral("End"));
    close();
    return true;
}
