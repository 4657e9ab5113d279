// The rotor settings: the checks and warnings of OK, and the dialog storing the section
// "SCRCOMP" with "." and reloading the program's values.
#include "ZolvaneTest.h"
#include "core/AppSettings.h"
#include "core/ProgramValues.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/settings/Settings.h"
#include "rotor/RotorSettings.h"
#include "rotor/frmSCRCOMPSettings.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

QString rotorStoredSetting(const char* key)
{
    return platform::GetSetting(QStringLiteral("Quenby"), QStringLiteral("SCRCOMP"), QLatin1String(key), QStringLiteral("<none>"));
}

class RotorSettingsDialogTest : public ZolvaneTest {
protected:
    void SetUp() override
    {
        ZolvaneTest::SetUp();
        core::ResetProgramValues();
        core::ProgramFolder = programFile(QString());
        core::AppSettings = core::AppSettingsRecord::Defaults();
    }
};

} // namespace

TEST(RotorSettingsChecks, RefusalsAndWarnings)
{
    using F = rotor::RotorSettingsField;
    const std::optional<double> bad;
    const struct {
        const char* what;
        std::optional<double> findNoms, profile, lead;
        F refused;
        const char* key;
        bool profileWarning, leadWarning;
    } rows[] = {
        {"defaults", 0.33, 1.0, 100.0, F::None, nullptr, false, false},
        {"profile 5 is not strong", 0.33, 5.0, 100.0, F::None, nullptr, false, false},
        {"profile 5.01 warns", 0.33, 5.01, 100.0, F::None, nullptr, true, false},
        {"lead 30 is not strong", 0.33, 1.0, 30.0, F::None, nullptr, false, false},
        {"lead 29.9 warns", 0.33, 1.0, 29.9, F::None, nullptr, false, true},
        {"both warn", 0.33, 6.0, 10.0, F::None, nullptr, true, true},
        {"zeros accepted", 0.33, 0.0, 0.0, F::None, nullptr, false, true},
        {"negative lead warns", 0.33, 1.0, -5.0, F::None, nullptr, false, true},
        {"FindNoms and FilterLead bad: only FindNoms", bad, 1.0, bad, F::FindNoms, "G25", false, false},
        {"profile bad", 0.33, bad, 10.0, F::FilterProfile, "G35", false, false},
        {"lead bad", 0.33, 9.0, bad, F::FilterLead, "G35", false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const auto v = rotor::CheckRotorSettings(row.findNoms, row.profile, row.lead);
        EXPECT_EQ(v.refused, row.refused);
        EXPECT_STREQ(v.messageKey ? v.messageKey : "", row.key ? row.key : "");
        EXPECT_EQ(v.profileWarning, row.profileWarning);
        EXPECT_EQ(v.leadWarning, row.leadWarning);
    }
}

TEST_F(RotorSettingsDialogTest, OkStoresEvaluatedValuesWithPointAndReloads)
{
    useLocale(QStringLiteral("de_DE"));
    platform::MsgBoxRecorder boxes;
    frmSCRCOMPSettings dlg;
    EXPECT_TRUE(dlg.chkIndexedHead->isChecked());
    EXPECT_EQ(dlg.txtFindNoms->text(), QStringLiteral("0.33"));
    dlg.chkIndexedHead->setChecked(false);
    dlg.txtFindNoms->setText(QStringLiteral("0.25"));
    dlg.txtFilterProfile->setText(QStringLiteral("2*0.5"));
    dlg.txtFilterLead->setText(QStringLiteral("29.9"));
    dlg.OKButton->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.lastPrompt(), QLatin1String(rotor::kRotorLeadFilterWarning));
    EXPECT_EQ(rotorStoredSetting("IndexedHead"), QStringLiteral("0"));
    EXPECT_EQ(rotorStoredSetting("FindNoms"), QStringLiteral("0.25"));
    EXPECT_EQ(rotorStoredSetting("FilterProfile"), QStringLiteral("1"));
    EXPECT_EQ(rotorStoredSetting("FilterLead"), QStringLiteral("29.9"));
    EXPECT_EQ(core::AppSettings.FindNoms, 0.25) << "reloaded at once";
    EXPECT_EQ(core::AppSettings.FilterLead, 29.9);
    EXPECT_EQ(core::AppSettings.IndexedHead, 0);
    useLocale(QStringLiteral("C"));
}

TEST_F(RotorSettingsDialogTest, RefusedFieldKeepsDialogOpenAndStoresNothing)
{
    platform::MsgBoxRecorder boxes;
    {
        frmSCRCOMPSettings dlg;
        dlg.txtFindNoms->setText(QStringLiteral("1+*"));
        dlg.txtFilterLead->setText(QString());
        EXPECT_FALSE(dlg.OKButton_Click());
        ASSERT_EQ(boxes.shown().size(), 1) << "only the first refused field is reported";
        EXPECT_EQ(boxes.shown().front().style & 0x70, int(platform::vbExclamation));
        EXPECT_EQ(rotorStoredSetting("FindNoms"), QStringLiteral("<none>"));
        EXPECT_NE(dlg.result(), QDialog::Accepted);
    }
    // Numbers the start would not take back: a tolerance of 0, a negative filter, one that is
    // not finite. Each is refused with the field's text and its range.
    const struct {
        QLineEdit* frmSCRCOMPSettings::*field;
        const char* text;
    } outside[] = {{&frmSCRCOMPSettings::txtFindNoms, "0"},
                   {&frmSCRCOMPSettings::txtFilterProfile, "-1"},
                   {&frmSCRCOMPSettings::txtFilterLead, "1e151"}};
    for (const auto& o : outside) {
        boxes.clear();
        frmSCRCOMPSettings dlg;
        (dlg.*o.field)->setText(QLatin1String(o.text));
        EXPECT_FALSE(dlg.OKButton_Click()) << o.text;
        ASSERT_EQ(boxes.shown().size(), 1) << o.text;
        EXPECT_TRUE(boxes.lastPrompt().startsWith(QStringLiteral("\"%1\" lies outside").arg(QLatin1String(o.text))))
            << boxes.lastPrompt().toStdString();
        EXPECT_EQ(rotorStoredSetting("FindNoms"), QStringLiteral("<none>"));
    }
    // Recall defaults then Cancel stores nothing.
    frmSCRCOMPSettings dlg;
    dlg.txtFilterLead->setText(QStringLiteral("7"));
    dlg.cmdRecallDef->click();
    EXPECT_EQ(dlg.txtFilterLead->text(), QStringLiteral("100"));
    dlg.CancelButton->click();
    EXPECT_EQ(rotorStoredSetting("FilterLead"), QStringLiteral("<none>"));
}
