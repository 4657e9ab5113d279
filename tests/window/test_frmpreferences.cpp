// The preferences dialog: what OK stores and applies, typed values it refuses, Cancel, and the
// controller choices.
#include "WindowTest.h"

#include "platform/settings/Settings.h"
#include "window/frmPreferences.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

class PreferencesTest : public WindowTest {
protected:
    static QString setting(const char* key) { return platform::GetSetting("Quenby", "Settings", key); }
};

TEST_F(PreferencesTest, OkWithoutChangesStoresEveryGeneralKey)
{
    platform::SaveSetting("Quenby", "SCRCOMP", "FindNoms", "MacroVar1*2");
    frmPreferences dialog(*w);
    EXPECT_EQ(dialog.TabStrip1->count(), 5);
    EXPECT_EQ(dialog.windowTitle(), "Preferences");
    EXPECT_EQ(dialog.comboDecimals->currentText(), "3");
    EXPECT_EQ(dialog.txtDXFLineDens->text(), "2");
    EXPECT_EQ(dialog.comboLang->currentText(), "English");
    EXPECT_EQ(setting("Decimals"), QString());
    dialog.OKButton->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(setting("Decimals"), "3");
    EXPECT_EQ(setting("DXFArcDens"), "5");
    EXPECT_EQ(setting("DIMFontName"), "Arial");
    EXPECT_EQ(setting("Baud"), "9600");
    // the rotor numbers are expressions of another dialog: untouched
    EXPECT_EQ(platform::GetSetting("Quenby", "SCRCOMP", "FindNoms"), "MacroVar1*2");
}

TEST_F(PreferencesTest, OkAppliesTheSettingsToTheMainWindow)
{
    frmPreferences dialog(*w);
    dialog.comboDecimals->setCurrentIndex(4);
    dialog.chkShowScrollBars->setChecked(true);
    dialog.ComboColorSchema->setCurrentIndex(2);
    dialog.txtDXFArcRad->setText("-3");
    dialog.OKButton->click();
    EXPECT_EQ(core::AppSettings.Decimals, 5);
    EXPECT_EQ(d().numberFormat(), "#####0.00000");
    EXPECT_EQ(d().colorSchema(), 2);
    EXPECT_TRUE(w->HS->isVisible());
    EXPECT_EQ(setting("DXFArcRad"), "3");
    EXPECT_DOUBLE_EQ(core::AppSettings.DXFArcRad, 3);
}

TEST_F(PreferencesTest, ATypedValueThatIsNoNumberOrOutsideItsRangeIsRefusedWithAMessage)
{
    const struct {
        const char* field;
        const char* text;
    } cases[] = {{"txtDXFLineDens", "abc"}, {"txtDXFArcDens", ""}, {"comboBaud", "fast"}, {"comboBit", "8.5"},
                 // numbers the start would not take back: a density of 0, a density past the point
                 // limit, a radius past the program's coordinates, a baud rate no line runs at
                 {"txtDXFLineDens", "0"}, {"txtDXFArcDens", "1e9"}, {"txtDXFArcRad", "1e200"},
                 {"comboBaud", "3"}, {"comboBit", "12"}, {"comboStopBit", "4"}};
    for (const auto& c : cases) {
        frmPreferences dialog(*w);
        QWidget* field = dialog.findChild<QWidget*>(c.field);
        if (auto* e = qobject_cast<QLineEdit*>(field))
            e->setText(c.text);
        else
            qobject_cast<QComboBox*>(field)->setCurrentText(c.text);
        recorder->clear();
        dialog.OKButton->click();
        EXPECT_NE(dialog.result(), QDialog::Accepted) << c.field;
        ASSERT_EQ(recorder->shown().size(), 1) << c.field;
        EXPECT_TRUE(recorder->lastPrompt().contains(QString::fromLatin1(c.text))) << c.field;
        EXPECT_EQ(dialog.TabStrip1->currentWidget()->isAncestorOf(field), true) << c.field;
        EXPECT_EQ(setting("Decimals"), QString()) << "nothing stored for " << c.field;
    }
}

TEST_F(PreferencesTest, RecallDefaultsThenCancelStoresNothing)
{
    core::AppSettings.DXFLineDens = 7;
    frmPreferences dialog(*w);
    EXPECT_EQ(dialog.txtDXFLineDens->text(), "7");
    dialog.Command1->click();
    EXPECT_EQ(dialog.txtDXFLineDens->text(), "2");
    dialog.CancelButton->click();
    EXPECT_EQ(setting("DXFLineDens"), QString());
    EXPECT_DOUBLE_EQ(core::AppSettings.DXFLineDens, 7);
}

TEST_F(PreferencesTest, ControllerChoices)
{
    frmPreferences dialog(*w);
    dialog.show();
    dialog.ActivateFrame("Frame5");
    ASSERT_EQ(dialog.comboConnection->currentIndex(), 0);
    EXPECT_FALSE(dialog.comboComPort->isVisible()); // TCP
    EXPECT_TRUE(dialog.comboIPAddress->isVisible());
    dialog.comboConnection->setCurrentIndex(1);
    EXPECT_TRUE(dialog.comboComPort->isVisible()); // serial with Vantrel: no serial details
    EXPECT_FALSE(dialog.comboBaud->isVisible());
    dialog.comboConnection->setCurrentIndex(0);
    dialog.comboProtocol->setCurrentIndex(1); // Pivora forces the serial line
    EXPECT_EQ(dialog.comboConnection->currentIndex(), 1);
    EXPECT_FALSE(dialog.comboConnection->isEnabled());
    EXPECT_FALSE(dialog.chkScanHead->isVisible());
    EXPECT_TRUE(dialog.comboBaud->isVisible());
    dialog.comboProtocol->setCurrentIndex(0);
    EXPECT_EQ(dialog.comboConnection->currentIndex(), 1);
    EXPECT_TRUE(dialog.comboConnection->isEnabled());
    EXPECT_TRUE(dialog.chkScanHead->isVisible());
}

TEST_F(PreferencesTest, ANewLanguageRecaptionsTheMainWindowAtOnce)
{
    core::ProgramFolder = folderWithSecondLanguage({{"ME07;Preferences ...", "Preferenze ..."}});
    frmPreferences dialog(*w);
    ASSERT_EQ(dialog.comboLang->count(), 2);
    EXPECT_EQ(dialog.comboLang->itemText(1), "Italiano");
    dialog.comboLang->setCurrentIndex(1);
    dialog.OKButton->click();
    EXPECT_EQ(setting("Language"), "2");
    EXPECT_EQ(w->MenuEntry("mnuEditPreferences")->text(), "Preferenze ...");
}

// A baud rate of 41687 typed into the serial fields was stored and opened no line: the fields
// of the chosen protocol are checked, the refusal names the value and shows its tab.
TEST_F(PreferencesTest, AControllerFieldThatFitsNoLineOfTheChosenProtocolIsRefused)
{
    frmPreferences dialog(*w);
    dialog.comboProtocol->setCurrentIndex(1); // the plain serial stream
    dialog.comboBaud->setCurrentText("41687");
    recorder->clear();
    dialog.OKButton->click();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(recorder->shown().size(), 1);
    EXPECT_TRUE(recorder->lastPrompt().contains("41687")) << recorder->lastPrompt().toStdString();
    EXPECT_TRUE(dialog.TabStrip1->currentWidget()->isAncestorOf(dialog.comboBaud));
    EXPECT_EQ(setting("Baud"), QString());
    dialog.comboBaud->setCurrentText("19200");
    dialog.OKButton->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(setting("Baud"), "19200");
}
