// The part data dialog and its macro block: OK stores and records, Cancel keeps the texts, the
// replay stores at once or stops in the dialog.
#include "ZolvaneTest.h"
#include "ReportMacroLine.h"

#include "core/PartData.h"
#include "core/ProgramValues.h"
#include "core/clsMacro.h"
#include "reports/ReportMacroReplay.h"
#include "reports/frmPartData.h"
#include "tests/core/MainWindowStub.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

const QStringList kPartDataSample = {"Shaft", "D-100", "O-7", "PN 42", "Ann", "second lot", "Report $W1$"};

class PartDataTest : public ZolvaneTest {
protected:
    void SetUp() override
    {
        ZolvaneTest::SetUp();
        core::ResetProgramValues();
        core::PartData = core::PartDataTexts();
        core::PartData.PartName = QStringLiteral("Before");
    }
    void TearDown() override
    {
        core::MacroRecordingFlag = false;
        core::PartData = core::PartDataTexts();
        ZolvaneTest::TearDown();
    }
    static QStringList partDataNow()
    {
        const core::PartDataTexts& p = core::PartData;
        return {p.PartName, p.Drawing, p.Order, p.PartNumber, p.Operator, p.Note, p.Header};
    }
    static std::vector<clsCommand> partDataBlock(const QString& stop)
    {
        clsCommand start = ReportMacroLine("PartData", {"Start"});
        for (int k = 0; k < 7; ++k)
            start.Arg(k + 2) = kPartDataSample[k];
        return {start, ReportMacroLine("PartData", {"End", stop})};
    }

    MainWindowStub main;
};

} // namespace

TEST_F(PartDataTest, OkStoresAndRecordsTheBlockOnlyWhileRecording)
{
    for (const bool stop : {true, false}) {
        main.macro = std::make_unique<clsMacro>();
        core::PartData.PartName = QStringLiteral("Before");
        core::MacroRecordingFlag = true;
        frmPartData d;
        EXPECT_EQ(d.txtPartName->text(), "Before"); // filled from the texts
        EXPECT_FALSE(d.chkStop->isHidden());
        EXPECT_EQ(d.Text1->toolTip(), "$W0$");
        for (int k = 0; k < 7; ++k)
            d.Box(k)->setText(kPartDataSample[k]);
        d.chkStop->setChecked(stop);
        d.cmdOK->click();
        EXPECT_EQ(partDataNow(), kPartDataSample);
        ASSERT_EQ(main.macro->CountCommands(), 2);
        const clsCommand& s = main.macro->Command(1);
        EXPECT_EQ(s.CommandName, "PartData");
        EXPECT_EQ(s.Arg1, "Start");
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(s.Arg(k + 2), kPartDataSample[k]);
        EXPECT_EQ(main.macro->Command(2).Arg1, "End");
        EXPECT_EQ(main.macro->Command(2).Arg2, stop ? "1" : "0");
    }
    core::MacroRecordingFlag = false;
    main.macro = std::make_unique<clsMacro>();
    frmPartData d;
    EXPECT_TRUE(d.chkStop->isHidden());
    d.txtNote->setText(QStringLiteral("not recorded"));
    d.cmdOK->click();
    EXPECT_EQ(core::PartData.Note, "not recorded");
    EXPECT_EQ(main.macro->CountCommands(), 0);
}

TEST_F(PartDataTest, CancelKeepsTheTexts)
{
    frmPartData d;
    d.txtPartName->setText(QStringLiteral("Changed"));
    d.cmdCancel->click();
    EXPECT_EQ(core::PartData.PartName, "Before");
}

TEST_F(PartDataTest, ReplayStoresAtOnceOrStopsInTheDialog)
{
    EXPECT_EQ(reports::ReplayReportBlock(main, partDataBlock("0"), nullptr), engine::ReplayOutcome::Done);
    EXPECT_EQ(partDataNow(), kPartDataSample);

    // Stopping in the dialog: the recorded texts are shown, Cancel keeps the earlier ones.
    core::PartData = core::PartDataTexts();
    core::PartData.PartName = QStringLiteral("Before");
    QString shown;
    QTimer::singleShot(0, [&shown] {
        auto* d = qobject_cast<frmPartData*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        shown = d->txtPartName->text();
        d->cmdCancel->click();
    });
    EXPECT_EQ(reports::ReplayReportBlock(main, partDataBlock("1"), nullptr), engine::ReplayOutcome::Done);
    EXPECT_EQ(shown, "Shaft");
    EXPECT_EQ(core::PartData.PartName, "Before");
    EXPECT_TRUE(core::PartData.Header.isEmpty());
}
