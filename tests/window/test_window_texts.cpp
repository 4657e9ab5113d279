// What a new user reads: the titles of the import dialogs and the file filters in the program's
// own language table, the help pages that Help opens, and File > New leaving no element that
// Delete or Rename could still name.
#include "WindowTest.h"
#include "ItalianCaptions.h"

#include "document/CommonDialog.h"
#include "document/DocumentCommands.h"
#include "document/OpenFileChoice.h"
#include "document/frmLoadAscii.h"
#include "document/frmLoadRAB.h"
#include "document/frmLoadXMLDimExp.h"
#include "document/frmLoadXYOnly.h"
#include "document/frmMTCImport.h"
#include "platform/settings/Settings.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QTreeWidget>

#include <functional>

using WindowTextsTest = WindowTest;

TEST_F(WindowTextsTest, ImportDialogsHaveRealTitlesFromTheTable)
{
    const struct {
        const char* key;
        std::function<QDialog*()> open;
    } cases[] = {
        {"FLA", [] { return new document::frmLoadAscii; }},
        {"XYONLY00", [] { return new document::frmLoadXYOnly; }},
        {"XMLDIM00", [] { return new frmLoadXMLDimExp; }},
        {"RABL00", [] { return new frmLoadRAB; }},
        {"ICIR", [] { return new frmMTCImport; }},
    };
    QStringList titles;
    for (const auto& c : cases) {
        std::unique_ptr<QDialog> dialog(c.open());
        const QString title = dialog->windowTitle();
        EXPECT_EQ(title, w->GetText(QLatin1String(c.key))) << c.key;
        EXPECT_FALSE(title.isEmpty() || title == "Form2" || title == "Dialog Caption") << c.key;
        titles << title;
    }
    titles.removeDuplicates();
    EXPECT_EQ(titles.size(), 5) << "each window its own title";
}

TEST_F(WindowTextsTest, FileFiltersNameAllFilesInTheUsersLanguage)
{
    const QString filter = QStringLiteral("File DXF (*.DXF)|*.dxf|Tutti file (*.*)|*.*");
    EXPECT_EQ(document::CommonDialog::ToolkitFilter(filter), "File DXF (*.dxf *.DXF);;All files (*)");
    EXPECT_EQ(document::DialogFilter(filter), "File DXF (*.dxf *.DXF);;All files (*)");
}

TEST_F(WindowTextsTest, TheHelpPagesOfEachLanguageAreShipped)
{
    for (const char* language : {"1", "3"}) {
        platform::SaveSetting(QStringLiteral("Quenby"), QStringLiteral("Settings"), QStringLiteral("Language"),
                              QLatin1String(language));
        modMain::LoadSettings();
        ASSERT_TRUE(QFileInfo(core::HelpFile).isFile()) << core::HelpFile.toStdString();
        const QByteArray page = readFile(core::HelpFile);
        for (const char* part : {"id=\"main\"", "id=\"imports\"", "id=\"calculations\"", "id=\"macros\""})
            EXPECT_TRUE(page.contains(part)) << language << part;
    }
}

TEST_F(WindowTextsTest, AfterNewNoElementOfTheOldDocumentIsCurrent)
{
    addCurve("CRV_3", {{0, 0, 0}, {1, 1, 0}});
    w->ActiveName() = "CRV_3";
    w->List_UpDate();
    document::CreateNew(false);
    EXPECT_EQ(w->ActiveName(), "");
    EXPECT_FALSE(w->chkVisible->isChecked());
    recorder->clear();
    w->RunEntry("mnuEditDelete");
    w->RunEntry("mnuEditRename");
    EXPECT_TRUE(recorder->shown().isEmpty()) << recorder->lastPrompt().toStdString();
}

// The main window in English, with every menu entry and panel, shows no Italian caption.
TEST_F(WindowTextsTest, TheMainWindowInEnglishShowsNoItalianCaption)
{
    const QStringList italian = ItalianCaptionsIn(w.get());
    EXPECT_TRUE(italian.isEmpty()) << italian.join(QLatin1Char('\n')).toStdString();
}
