#include "gear/frmPitch.h"

#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/modOthers_pick.h"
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
#include <QPushButton>

frmPitch::frmPitch(QWidget* parent) : QDialog(parent)
{
    using engine::KeyText;
    using gearpitch::DialogTwips;
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(KeyText(QStringLiteral("PITCH"), QStringLiteral("Dialog Caption")));
    setFixedSize(DialogTwips(0, 0, 6030, 9315).size());

    BuildSourceFrame(this, QRect(120, 120, 5775, 2415));
    labRef = new QLabel(KeyText(QStringLiteral("PITCH04"), QStringLiteral("Reference point:")), Frame1);
    labRef->setGeometry(DialogTwips(240, 1320, 1335, 255));
    txtRef1 = new QLineEdit(QStringLiteral("0"), Frame1);
    txtRef1->setAlignment(Qt::AlignRight);
    txtRef1->setGeometry(DialogTwips(1680, 1320, 735, 285));
    txtRef2 = new QLineEdit(QStringLiteral("0"), Frame1);
    txtRef2->setAlignment(Qt::AlignRight);
    txtRef2->setGeometry(DialogTwips(2520, 1320, 735, 285));
    labRefSource = new QLabel(KeyText(QStringLiteral("PITCH05"), QStringLiteral("from")), Frame1);
    labRefSource->setGeometry(DialogTwips(3360, 1320, 495, 255));
    comboRefSource = new QComboBox(Frame1);
    comboRefSource->setGeometry(DialogTwips(3840, 1320, 1815, 315));
    labNomPitch = new QLabel(KeyText(QStringLiteral("PITCH06"), QStringLiteral("Nominal division")), Frame1);
    labNomPitch->setGeometry(DialogTwips(240, 1800, 1335, 255));
    comboNomDivision = new QComboBox(Frame1);
    comboNomDivision->setGeometry(DialogTwips(1680, 1800, 2055, 315));
    txtNomDivision = new QLineEdit(Frame1);
    txtNomDivision->setAlignment(Qt::AlignRight);
    txtNomDivision->setGeometry(DialogTwips(3840, 1800, 1095, 285));
    Label1 = new QLabel(KeyText(QStringLiteral("G03"), QStringLiteral("deg.")), Frame1);
    Label1->setGeometry(DialogTwips(5040, 1800, 615, 255));

    BuildSettingsFrame(this, QRect(120, 2640, 5775, 5775), QRect(4560, 240, 1095, 495));
    Draw2D1 = new plotwerk::Draw2D(Frame2);
    Draw2D1->setGeometry(DialogTwips(120, 840, 5535, 4815));
    BuildButtonRow(this, 8580, 1560, 3240);
    comboNomDivision->addItem(KeyText(QStringLiteral("PITCH07"), QStringLiteral("Full circle / points")));
    comboNomDivision->addItem(KeyText(QStringLiteral("PITCH08"), QStringLiteral("Typed division")));
    comboNomDivision->setCurrentIndex(0);
    gearpitch::WidenForCaptions(*this, {Frame1, Frame2});

    Draw2D1->SetDev(QStringLiteral("TT"));
    Draw2D1->DFNPDF1(QStringLiteral("A"), 0.5, 0.75, 0.95, 0.45);
    Draw2D1->USEPDF(QStringLiteral("A"));
    Draw2D1->SETPSC(-100, 100, -100, 100);
    txtNomDivision->setEnabled(false);
    labRefSource->setVisible(!core::MacroRecordingFlag);
    comboRefSource->setVisible(!core::MacroRecordingFlag);

    connect(comboSource, &QComboBox::currentIndexChanged, this, [this] { comboSource_Click(); });
    connect(comboNomDivision, &QComboBox::currentIndexChanged, this,
            [this](int index) { txtNomDivision->setEnabled(index == 1); });
    connect(comboRefSource, &QComboBox::activated, this, [this] { comboRefSource_Click(); });
    for (QLineEdit* field : {txtAmp, txtRef1, txtRef2})
        connect(field, &QLineEdit::textChanged, this, [this](const QString& text) {
            if (engine::IsNumericText(text.trimmed()))
                DiagramView();
        });
    connect(txtNomDivision, &QLineEdit::textChanged, this, [this] {
        if (engine::IsNumericText(txtAmp->text().trimmed()))
            DiagramView();
    });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command1, &QPushButton::clicked, this, &QDialog::close);
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });

    const gearpitch::DocumentLists lists = gearpitch::ListDocumentElements();
    comboRefSource->addItems(lists.references);
    comboRefSource->setCurrentIndex(-1);
    FillSourceAndResult(lists);
    engine::CentreOnScreen(*this);
}

frmPitch::~frmPitch() = default;

frmPitch* frmPitch::Open(QWidget* owner)
{
    auto* dialog = new frmPitch(owner);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return dialog;
}

bool frmPitch::DiagramView()
{
    previewAmp_ = gearpitch::PreviewAmplification(txtAmp->text(), previewAmp_, false);
    const QString source = comboSource->currentText();
    if (source.isEmpty())
        return false;
    if (core::CurrentWorkPlane != QLatin1String("XY")) {
        platform::MsgBox(gearpitch::OnlyXYPlaneText(), platform::vbOKOnly);
        return false;
    }
    double ref1 = 0, ref2 = 0, division = 0;
    const int mode = comboNomDivision->currentIndex() == 1 ? 1 : 0;
    if (!engine::IsNumericText(txtRef1->text().trimmed(), &ref1) ||
        !engine::IsNumericText(txtRef2->text().trimmed(), &ref2) ||
        (mode == 1 && !engine::IsNumericText(txtNomDivision->text().trimmed(), &division)))
        return false;
    const auto points = gearpitch::ReadEvaluationSource(source, gearpitch::kFewestCircularPitchPoints, false);
    if (!points)
        return false;
    auto curves = gearpitch::BuildCircularPitchCurves(*points, ref1, ref2, mode, division, previewAmp_, false);
    if (!curves)
        return false;
    std::tie(previewSingle_, previewCumulative_) = gearpitch::ShowPitchPreview(*Draw2D1, std::move(*curves), false);
    return true;
}

void frmPitch::comboSource_Click()
{
    if (engine::IsNumericText(txtAmp->text().trimmed()))
        DiagramView();
    if (comboNomDivision->currentIndex() != 0)
        return;
    if (const auto points = gearpitch::ReadEvaluationSource(comboSource->currentText(), gearpitch::kFewestCircularPitchPoints, false))
        txtNomDivision->setText(modOthers::ShownNumber(360.0 / static_cast<double>(points->size())));
}

void frmPitch::comboRefSource_Click()
{
    const QString name = comboRefSource->currentText();
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& doc = main->Draw2D1();
    if (name.isEmpty() || !doc.HasPseqName(name))
        return;
    main->DrawP(false);
    doc.LoadPseqName(name);
    modOthers::DrawElementHighlight(255);
    const auto [first, second] = gearpitch::CentreInPlane(doc, core::CurrentWorkPlane);
    txtRef1->setText(modOthers::ShownNumber(first));
    txtRef2->setText(modOthers::ShownNumber(second));
}

bool frmPitch::Command2_Click()
{
    double ref1 = 0, ref2 = 0;
    if (!engine::IsNumericText(txtRef1->text().trimmed(), &ref1) ||
        !engine::IsNumericText(txtRef2->text().trimmed(), &ref2))
        return false;
    const QString source = comboSource->currentText(), res = txtRes->text();
    if (!engine::AcceptNewName(res))
        return false;
    const int mode = comboNomDivision->currentIndex() == 1 ? 1 : 0;
    // Recorded once the results are made, so a refused run leaves no block behind.
    if (!gearpitch::CalculatePitch(source, ref1, ref2, res, mode, txtNomDivision->text(), core::CurrentWorkPlane))
        return false;
    engine::RecordMacro(QStringLiteral("Pitch"), QStringLiteral("Start"), source,
                        engine::WithDecimalPoint(txtRef1->text().trimmed()),
                        engine::WithDecimalPoint(txtRef2->text().trimmed()), res, QString::number(mode),
                        engine::WithDecimalPoint(txtNomDivision->text().trimmed()));
    engine::RecordMacro(QStringLiteral("Pitch"), QStringLiteral("End"));
    close();
    return true;
}

bool frmPitch::Command3_Click() { return gearpitch::PrintPitchPageAsAsked(this, *Draw2D1, *core::mainWindow()); }
