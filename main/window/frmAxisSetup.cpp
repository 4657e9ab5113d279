#include "window/frmAxisSetup.h"

#include "core/ExpressionEval.h"
#include "core/ProgramValues.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"
#include "window/ProgramIcons.h"
#include "window/ViewMath.h"
#include "window/frmMain.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kBlock = QStringLiteral("AxisSetup");

QString flag(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

// The refusal of a field's text; the field shows the setting's value again.
QString notValid(const QString& label, const QString& text)
{
    QString what = label;
    what.remove(QLatin1Char(':'));
    return QStringLiteral("Not valid value for %1: \"%2\"!").arg(what.trimmed(), text);
}

} // namespace

frmAxisSetup::frmAxisSetup(frmMain& main)
    : QDialog(&main, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      main_(main)
{
    setObjectName(QStringLiteral("frmAxisSetup"));
    setWindowTitle(engine::KeyText("AXIS", "Axis Setup"));

    Frame1 = new QGroupBox(engine::KeyText("AXIS01", "Parameters"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    const auto check = [this](const char* name, const QString& caption) {
        auto* c = new QCheckBox(caption, Frame1);
        c->setObjectName(QString::fromLatin1(name));
        return c;
    };
    chkShowAxis = check("chkShowAxis", engine::KeyText("AXIS02", "Show Axes"));
    chkShowGrid = check("chkShowGrid", engine::KeyText("AXIS03", "ShowGrid"));
    chkAutoAxis = check("chkAutoAxis", engine::KeyText("AXIS04", "Automatic Origin && Divisons"));

    Frame2 = new QWidget(Frame1);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* grid = new QGridLayout(Frame2);
    grid->setContentsMargins(0, 0, 0, 0);
    const auto field = [this, grid](int row, const char* labelName, const char* boxName, const QString& caption,
                                    QLabel*& label, QLineEdit*& box) {
        label = new QLabel(caption, Frame2);
        label->setObjectName(QString::fromLatin1(labelName));
        box = new QLineEdit(Frame2);
        box->setObjectName(QString::fromLatin1(boxName));
        box->setAlignment(Qt::AlignRight);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
    };
    field(0, "labXOri", "txtXori", engine::KeyText("AXIS05", "X origin"), labXOri, txtXori);
    field(1, "labYOri", "txtYOri", engine::KeyText("AXIS06", "Y origin"), labYOri, txtYOri);
    field(2, "labXDiv", "txtXDiv", engine::KeyText("AXIS07", "Divisions in X"), labXDiv, txtXDiv);
    field(3, "labYDiv", "txtYDiv", engine::KeyText("AXIS08", "Divisions in Y"), labYDiv, txtYDiv);
    Label1 = new QLabel(engine::KeyText("G02", "mm"), Frame2);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(engine::KeyText("G02", "mm"), Frame2);
    Label2->setObjectName(QStringLiteral("Label2"));
    grid->addWidget(Label1, 2, 2);
    grid->addWidget(Label2, 3, 2);

    labYAmp = new QLabel(core::CurrentWorkPlane.right(1) + QStringLiteral(" Factor:"), Frame1);
    labYAmp->setObjectName(QStringLiteral("labYAmp"));
    txtYamp = new QLineEdit(Frame1);
    txtYamp->setObjectName(QStringLiteral("txtYamp"));
    txtYamp->setAlignment(Qt::AlignRight);
    txtYamp->setStyleSheet(QStringLiteral("color: blue;"));
    Picture1 = new QLabel(Frame1);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(mainwindow::ToolbarIcon(101).pixmap(24, 24));

    auto* frame = new QVBoxLayout(Frame1);
    frame->addWidget(chkShowAxis);
    frame->addWidget(chkShowGrid);
    frame->addWidget(chkAutoAxis);
    frame->addWidget(Frame2);
    auto* amp = new QHBoxLayout;
    amp->addWidget(labYAmp);
    amp->addWidget(txtYamp);
    amp->addWidget(Picture1);
    frame->addLayout(amp);

    OKButton = new QPushButton(engine::KeyText("G08", "Apply"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    butClose = new QPushButton(engine::KeyText("G06", "Close"), this);
    butClose->setObjectName(QStringLiteral("butClose"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(butClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Loading shows the settings; it changes and records nothing.
    chkShowAxis->setChecked(core::ShowAxis);
    chkAutoAxis->setChecked(core::AutoAxis);
    chkShowGrid->setChecked(core::ShowGrid);
    chkShowGrid->setVisible(core::ShowAxis);
    chkAutoAxis->setVisible(core::ShowAxis);
    Frame2->setVisible(!core::AutoAxis);
    txtXori->setText(engine::UserNumberText(core::AxisXOri));
    txtYOri->setText(engine::UserNumberText(core::AxisYOri));
    txtXDiv->setText(engine::UserNumberText(core::AxisXDiv));
    txtYDiv->setText(engine::UserNumberText(core::AxisYDiv));
    txtYamp->setText(engine::UserNumberText(core::YAmp));

    connect(chkShowAxis, &QCheckBox::clicked, this, &frmAxisSetup::chkShowAxis_Click);
    connect(chkShowGrid, &QCheckBox::clicked, this, &frmAxisSetup::chkShowGrid_Click);
    connect(chkAutoAxis, &QCheckBox::clicked, this, &frmAxisSetup::chkAutoAxis_Click);
    connect(OKButton, &QPushButton::clicked, this, &frmAxisSetup::OKButton_Click);
    connect(butClose, &QPushButton::clicked, this, &QDialog::reject);
    engine::CentreOnScreen(*this);
}

void frmAxisSetup::record(const QList<QPair<QString, QString>>& lines)
{
    if (!core::MacroRecordingFlag || !main_.MyMacro() || lines.isEmpty())
        return;
    clsMacro& m = *main_.MyMacro();
    m.AddCommand(kBlock, QStringLiteral("Start"));
    for (const auto& [keyword, value] : lines)
        m.AddCommand(QStringLiteral("  ") + kBlock, keyword, value);
    m.AddCommand(kBlock, QStringLiteral("End"));
}

void frmAxisSetup::showParts()
{
    const bool axes = chkShowAxis->isChecked();
    chkShowGrid->setVisible(axes);
    chkAutoAxis->setVisible(axes);
    Frame2->setVisible(axes && !chkAutoAxis->isChecked());
}

void frmAxisSetup::chkShowAxis_Click()
{
    core::ShowAxis = chkShowAxis->isChecked();
    showParts();
    main_.DrawP(false);
    record({{QStringLiteral("ShowAxis"), flag(core::ShowAxis)}});
}

void frmAxisSetup::chkShowGrid_Click()
{
    core::ShowGrid = chkShowGrid->isChecked();
    main_.DrawP(false);
    record({{QStringLiteral("ShowGrid"), flag(core::ShowGrid)}});
}

void frmAxisSetup::chkAutoAxis_Click()
{
    core::AutoAxis = chkAutoAxis->isChecked();
    Frame2->setVisible(!core::AutoAxis);
    main_.DrawP(false);
    record({{QStringLiteral("AutoAxis"), flag(core::AutoAxis)}});
}

void frmAxisSetup::OKButton_Click()
{
    QList<QPair<QString, QString>> applied;
    QStringList refused; // told once, after the fields that can be taken are taken
    const struct {
        QLabel* label;
        QLineEdit* box;
        double* setting;
        const char* keyword;
        bool division;
    } fields[] = {{labXOri, txtXori, &core::AxisXOri, "AxisXOri", false},
                  {labYOri, txtYOri, &core::AxisYOri, "AxisYOri", false},
                  {labXDiv, txtXDiv, &core::AxisXDiv, "AxisXDiv", true},
                  {labYDiv, txtYDiv, &core::AxisYDiv, "AxisYDiv", true}};
    for (const auto& f : fields) {
        double v = 0;
        // A division step of 0 or below divides nothing.
        if (engine::IsNumericText(f.box->text(), &v) && (!f.division || mainwindow::AxisDivisionValid(v))) {
            *f.setting = v;
            applied.append({QString::fromLatin1(f.keyword), engine::WithDecimalPoint(f.box->text().trimmed())});
        } else {
            refused.append(notValid(f.label->text(), f.box->text()));
            f.box->setText(engine::UserNumberText(*f.setting));
        }
    }
    const modOthers::ExpressionValue amp = modOthers::EvaluateExpression(txtYamp->text());
    if (!amp.isError() && amp.toDouble() > 0) {
        core::YAmp = amp.toDouble();
        applied.append({QStringLiteral("YAmp"), engine::WithDecimalPoint(txtYamp->text().trimmed())});
    } else {
        refused.append(notValid(labYAmp->text(), txtYamp->text()));
        txtYamp->setText(engine::UserNumberText(core::YAmp));
    }
    record(applied);
    main_.DrawP(core::YAmp != 1);
    if (!refused.isEmpty())
        engine::ReportFailure(refused.join(QLatin1Char('\n')), platform::vbExclamation);
}
