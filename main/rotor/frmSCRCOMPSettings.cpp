#include "rotor/frmSCRCOMPSettings.h"

#include "core/AppSettings.h"
#include "core/ExpressionBuilderEntry.h"
#include "core/ExpressionEval.h"
#include "core/ProgramValues.h"
#include "engine/DialogSupport.h"
#include "platform/lexlang/LexLang.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"
#include "rotor/RotorSettings.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace {

std::optional<double> rotorSettingsValue(QLineEdit* field)
{
    const auto v = modOthers::EvaluateExpression(field->text());
    if (v.isError()) return std::nullopt;
    return v.toDouble();
}

} // namespace

frmSCRCOMPSettings::frmSCRCOMPSettings(QWidget* parent, const platform::LexLang* rotorTable) : QDialog(parent)
{
    if (!rotorTable) {
        ownTable_ = new platform::LexLang;
        ownTable_->LoadTable(core::ProgramFolder + QStringLiteral("c2.csv"), core::AppSettings.Language);
        rotorTable = ownTable_;
    }
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(rotorTable->GetText(QStringLiteral("G01"), QStringLiteral("Dialog Caption")));

    auto* frame = new QGroupBox(this);
    auto* grid = new QGridLayout(frame);
    chkIndexedHead = new QCheckBox(rotorTable->GetText(QStringLiteral("G17"), QStringLiteral("CMM has indexed head")), frame);
    grid->addWidget(chkIndexedHead, 0, 0, 1, 3);
    auto addRow = [&](int row, const char* caption, QLineEdit*& field, const char* unit) {
        grid->addWidget(new QLabel(QString::fromLatin1(caption), frame), row, 0);
        field = new QLineEdit(frame);
        field->setAlignment(Qt::AlignRight);
        core::AttachExpressionBuilder(field);
        grid->addWidget(field, row, 1);
        if (unit) grid->addWidget(new QLabel(QString::fromLatin1(unit), frame), row, 2);
    };
    addRow(1, "Find nominals tol. for profile", txtFindNoms, nullptr);
    addRow(2, "Filter length profile", txtFilterProfile, "mm");
    addRow(3, "Filter frequency lead", txtFilterLead, "Hz");

    cmdRecallDef = new QPushButton(QStringLiteral("Recall defaults"), this);
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdRecallDef);
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);

    chkIndexedHead->setChecked(core::AppSettings.IndexedHead != 0);
    txtFindNoms->setText(numtext::NumberText(core::AppSettings.FindNoms));
    txtFilterProfile->setText(numtext::NumberText(core::AppSettings.FilterProfile));
    txtFilterLead->setText(numtext::NumberText(core::AppSettings.FilterLead));

    connect(cmdRecallDef, &QPushButton::clicked, this, [this] { cmdRecallDef_Click(); });
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

frmSCRCOMPSettings::~frmSCRCOMPSettings()
{
    delete ownTable_;
}

void frmSCRCOMPSettings::cmdRecallDef_Click()
{
    txtFindNoms->setText(numtext::NumberText(rotor::kRotorDefaultFindNoms));
    txtFilterProfile->setText(numtext::NumberText(rotor::kRotorDefaultFilterProfile));
    txtFilterLead->setText(numtext::NumberText(rotor::kRotorDefaultFilterLead));
}

bool frmSCRCOMPSettings::OKButton_Click()
{
    const auto findNoms = rotorSettingsValue(txtFindNoms);
    const auto filterProfile = rotorSettingsValue(txtFilterProfile);
    const auto filterLead = rotorSettingsValue(txtFilterLead);
    const rotor::RotorSettingsVerdict verdict = rotor::CheckRotorSettings(findNoms, filterProfile, filterLead);
    if (verdict.refused != rotor::RotorSettingsField::None) {
        QLineEdit* field = verdict.refused == rotor::RotorSettingsField::FindNoms        ? txtFindNoms
                           : verdict.refused == rotor::RotorSettingsField::FilterProfile ? txtFilterProfile
                                                                                          : txtFilterLead;
        field->setFocus();
        const QString key = QLatin1String(verdict.messageKey);
        platform::MsgBox(engine::KeyText(key, key == QLatin1String("G25")
                                                  ? QStringLiteral("A value is not valid: enter a number or an expression.")
                                                  : QStringLiteral("The value is not a valid number!")),
                         platform::vbOKOnly | platform::vbExclamation);
        return false;
    }
    // A number the start would not take back (a negative filter, a tolerance of 0) is refused here.
    core::AppSettingsRecord checked = core::AppSettings;
    checked.FindNoms = *findNoms;
    checked.FilterProfile = *filterProfile;
    checked.FilterLead = *filterLead;
    const QString outside = modMain::FirstSettingOutsideRange(checked, QStringLiteral("SCRCOMP"));
    if (!outside.isEmpty()) {
        QLineEdit* field = outside == QLatin1String("FindNoms")        ? txtFindNoms
                           : outside == QLatin1String("FilterProfile") ? txtFilterProfile
                                                                       : txtFilterLead;
        field->setFocus();
        platform::MsgBox(QStringLiteral("\"%1\" lies outside %2.").arg(field->text(), modMain::SettingRangeOf(outside)->text()),
                         platform::vbOKOnly | platform::vbExclamation);
        return false;
    }
    if (verdict.profileWarning)
        platform::MsgBox(QLatin1String(rotor::kRotorProfileFilterWarning), platform::vbOKOnly | platform::vbInformation);
    if (verdict.leadWarning)
        platform::MsgBox(QLatin1String(rotor::kRotorLeadFilterWarning), platform::vbOKOnly | platform::vbInformation);

    core::AppSettingsRecord values = core::AppSettings;
    values.IndexedHead = chkIndexedHead->isChecked() ? 1 : 0;
    values.FindNoms = *findNoms;
    values.FilterProfile = *filterProfile;
    values.FilterLead = *filterLead;
    if (!modMain::StoreSettings(values, QStringLiteral("SCRCOMP"))) {
        platform::MsgBox(QStringLiteral("The settings could not be saved; nothing was changed."),
                         platform::vbOKOnly | platform::vbExclamation);
        return false;
    }
    modMain::LoadSettings();
    accept();
    return true;
}
