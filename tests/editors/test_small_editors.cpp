// The editors of texts, circles, lines and points offscreen: what they show, what OK and a
// position pick write into the element (and only into it), what they refuse, and the blocks
// they record.
#include "EditorTest.h"

#include "editors/EditorWindows.h"
#include "engine/EngineCall.h"
#include "editors/frmEditCIR.h"
#include "editors/frmEditLIN.h"
#include "editors/frmEditPNT.h"
#include "editors/frmEditTXT.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {

class SmallEditorTest : public EditorTest {};

TEST_F(SmallEditorTest, CircleShowsLoadFormatAndOkUnchangedKeepsEveryValueWhole)
{
    addEditorElement(QStringLiteral("C1"), QStringLiteral("CIR"), 12.34567, -1.23456789, 0.000049, 0.123456789,
                     0.98765432, 0.5, 20.0000004, 255);
    addEditorElement(QStringLiteral("P9"), QStringLiteral("PNT"), 1, 2, 3, 0, 0, 1, 0);
    d.LoadPseqName(QStringLiteral("C1"));
    main.active = QStringLiteral("C1");
    frmEditCIR dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Edit CIR"));
    EXPECT_EQ(dlg.txtName->text(), QStringLiteral("C1"));
    EXPECT_EQ(dlg.txtX->text(), QStringLiteral("12.3457"));
    EXPECT_EQ(dlg.txtZ->text(), QStringLiteral("0.0000"));
    EXPECT_EQ(dlg.comboColor->text(), QStringLiteral("255"));
    EXPECT_TRUE(core::PickDialogOpenFlag);
    // Another element made current meanwhile does not receive the edit.
    d.LoadPseqName(QStringLiteral("P9"));
    record();
    dlg.Command3->click();
    EXPECT_FALSE(core::PickDialogOpenFlag);
    EXPECT_EQ(main.elementNames(), (QStringList{QStringLiteral("P9"), QStringLiteral("C1")}));
    ASSERT_TRUE(d.LoadPseqName(QStringLiteral("C1")));
    EXPECT_EQ(d.GetDoubleProp(QStringLiteral("X")), 12.34567);
    EXPECT_EQ(d.GetDoubleProp(QStringLiteral("Y")), -1.23456789);
    EXPECT_EQ(d.GetDoubleProp(QStringLiteral("Z")), 0.000049);
    EXPECT_EQ(d.GetDoubleProp(QStringLiteral("U")), 0.123456789);
    EXPECT_EQ(d.GetDoubleProp(QStringLiteral("V")), 0.98765432);
    EXPECT_EQ(d.GetDoubleProp(QStringLiteral("A")), 20.0000004);
    EXPECT_EQ(d.GetLongProp(QStringLiteral("Color")), 255);
    ASSERT_TRUE(d.LoadPseqName(QStringLiteral("P9")));
    EXPECT_EQ(d.GetDoubleProp(QStringLiteral("X")), 1.0);
    EXPECT_EQ(main.macro->CmdBufr, QStringLiteral("ShowOptions,Start,C1\r\n"
                                                  "ShowOptions,XYZIJK,12.3457,-1.2346,0.0000,0.1235,0.9877,0.5000\r\n"
                                                  "ShowOptions,A,20.0000\r\n"
                                                  "ShowOptions,Color,255\r\n"
                                                  "ShowOptions,End\r\n"));
}

TEST_F(SmallEditorTest, TypedValuesAndBlocksOfLineAndPointEditors)
{
    struct Case {
        const char* type;
        const char* block;
    } cases[] = {
        {"LIN", "ShowOptions,Start,E\r\nShowOptions,XYZIJK,1.5,2.0000,3.0000,0.0000,1,0.0000\r\n"
                "ShowOptions,Color,65280\r\nShowOptions,End\r\n"},
        {"PNT", "ShowOptions,Start,E\r\nShowOptions,XYZIJK,1.5,2.0000,3.0000,0.0000,1,0.0000\r\n"
                "ShowOptions,Color,65280\r\nShowOptions,End\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        d.InitPSeq();
        while (d.CountPSeq() > 0)
            d.DeletePseq(1);
        addEditorElement(QStringLiteral("E"), QLatin1String(c.type), 0.5, 2, 3, 0, 0, 0, 7.25, 0);
        record();
        colourAnswer = 65280;
        std::unique_ptr<frmEditElement> dlg;
        if (QLatin1String(c.type) == QLatin1String("LIN"))
            dlg = std::make_unique<frmEditLIN>();
        else
            dlg = std::make_unique<frmEditPNT>();
        EXPECT_TRUE(dlg->txtA->isHidden());
        dlg->txtX->setText(QStringLiteral("1.5"));
        dlg->txtJ->setText(QStringLiteral("1"));
        dlg->cmdColor->click();
        dlg->Command3->click();
        ASSERT_TRUE(d.LoadPseqName(QStringLiteral("E")));
        EXPECT_EQ(d.GetDoubleProp(QStringLiteral("X")), 1.5);
        EXPECT_EQ(d.GetDoubleProp(QStringLiteral("V")), 1.0);
        EXPECT_EQ(d.GetDoubleProp(QStringLiteral("A")), 7.25) << "A is not the line's or point's";
        EXPECT_EQ(d.GetLongProp(QStringLiteral("Color")), 65280);
        EXPECT_EQ(main.macro->CmdBufr, QLatin1String(c.block));
    }
}

TEST_F(SmallEditorTest, ColourDialogStartsAtTheColourAndCancelKeepsIt)
{
    addEditorElement(QStringLiteral("C1"), QStringLiteral("CIR"), 0, 0, 0, 0, 0, 1, 10, 0x123456);
    frmEditCIR dlg;
    colourAnswer.reset();
    dlg.cmdColor->click();
    EXPECT_EQ(colourStarts, QList<qint32>{0x123456});
    EXPECT_EQ(dlg.comboColor->text(), QString::number(0x123456));
    dlg.Command3->click();
    ASSERT_TRUE(d.LoadPseqName(QStringLiteral("C1")));
    EXPECT_EQ(d.GetLongProp(QStringLiteral("Color")), 0x123456);
    EXPECT_EQ(editors::ColourNumber(editors::ColourOf(0x123456)), 0x123456);
    EXPECT_EQ(editors::ColourOf(255), QColor(255, 0, 0));
}

TEST_F(SmallEditorTest, PositionPickWritesThePlaneCoordinatesAndZeroAcross)
{
    struct Case {
        const char* plane;
        double x, y, z;                 // the pick (across the plane 0)
        const char* fx; const char* fy; const char* fz;
    } cases[] = {
        {"XY", 5.12345, -2.5, 0, "5.123", "-2.500", "0"},
        {"YZ", 0, 5.12345, 7, "0", "5.123", "7.000"},
        {"ZX", 1.25, 0, 5.12345, "1.250", "0", "5.123"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plane);
        addEditorElement(QStringLiteral("C1"), QStringLiteral("CIR"), 11, 22, 33, 0, 0, 1, 10);
        core::CurrentWorkPlane = QLatin1String(c.plane);
        frmEditCIR dlg;
        main.picker.positions << pickAt(c.x, c.y, c.z);
        dlg.comChangePos->click();
        EXPECT_EQ(dlg.txtX->text(), QLatin1String(c.fx));
        EXPECT_EQ(dlg.txtY->text(), QLatin1String(c.fy));
        EXPECT_EQ(dlg.txtZ->text(), QLatin1String(c.fz));
        // Written at once, the pick whole; Cancel undoes nothing.
        dlg.Command2->click();
        ASSERT_TRUE(d.LoadPseqName(QStringLiteral("C1")));
        EXPECT_EQ(d.GetDoubleProp(QStringLiteral("X")), c.x);
        EXPECT_EQ(d.GetDoubleProp(QStringLiteral("Y")), c.y);
        EXPECT_EQ(d.GetDoubleProp(QStringLiteral("Z")), c.z);
    }
    EXPECT_EQ(main.picker.requests.back().feedback, core::PickFeedback::None);
}

TEST_F(SmallEditorTest, TextSizeShowsWholeAndKeepsItsValueUntilTyped)
{
    struct Case {
        double stored;
        const char* shown;
        const char* typed;   // nullptr: left alone
        double kept;
    } cases[] = {
        {2.5, "2", nullptr, 2.5},
        {3.5, "4", nullptr, 3.5},
        {2.5, "2", "2.7", 2.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        addEditorElement(QStringLiteral("T1"), QStringLiteral("TXT"), 1, 2, 0, 0, 0, 1, c.stored, 0,
                         QStringLiteral("Hello, there"));
        frmEditTXT dlg;
        EXPECT_EQ(dlg.txtA->text(), QLatin1String(c.shown));
        EXPECT_EQ(dlg.txtTXT->text(), QStringLiteral("Hello, there"));
        EXPECT_TRUE(dlg.cmdColor->isHidden());
        if (c.typed)
            dlg.txtA->setText(QLatin1String(c.typed));
        dlg.Command3->click();
        ASSERT_TRUE(d.LoadPseqName(QStringLiteral("T1")));
        EXPECT_EQ(d.GetDoubleProp(QStringLiteral("A")), c.kept);
    }
}

TEST_F(SmallEditorTest, TextEditorImagePickAndBlock)
{
    addEditorElement(QStringLiteral("T1"), QStringLiteral("TXT"), 1, 2, 0, 0, 0, 1, 3, 0, QStringLiteral("old"));
    frmEditTXT dlg;
    fileAnswer = QString();
    dlg.Command1->click();
    EXPECT_EQ(dlg.txtTXT->text(), QStringLiteral("old")) << "a cancelled file dialog changes nothing";
    fileAnswer = QStringLiteral("/data/Part.bmp");
    dlg.Command1->click();
    EXPECT_EQ(fileFilters.back(), QStringLiteral("File BMP (*.BMP)|*.bmp|All files (*.*)|*.*"));
    EXPECT_EQ(dlg.txtTXT->text(), QStringLiteral("IMG:/data/Part.bmp"));
    main.picker.positions << pickAt(4.5, 6.25, 0);
    record();
    dlg.comChangePos->click();
    EXPECT_EQ(main.picker.requests.back().feedback, core::PickFeedback::Label);
    EXPECT_EQ(main.macro->CmdBufr, QStringLiteral("ShowOptions,Start,T1\r\n"
                                                  "ShowOptions,XYZIJK,4.500,6.250,0,0.0000,0.0000,1.0000\r\n"
                                                  "ShowOptions,A,3\r\n"
                                                  "ShowOptions,Rif,IMG:/data/Part.bmp\r\n"
                                                  "ShowOptions,End\r\n"));
    ASSERT_TRUE(d.LoadPseqName(QStringLiteral("T1")));
    EXPECT_EQ(d.GetStringProp(QStringLiteral("Rif")), QStringLiteral("IMG:/data/Part.bmp"));
    EXPECT_EQ(d.GetDoubleProp(QStringLiteral("X")), 4.5);
}

TEST_F(SmallEditorTest, NoNumberIsRefusedAndTheElementStaysAsItWas)
{
    addEditorElement(QStringLiteral("L1"), QStringLiteral("LIN"), 1, 2, 3, 1, 0, 0, 0);
    addEditorElement(QStringLiteral("T1"), QStringLiteral("TXT"), 1, 2, 0, 0, 0, 1, 3);
    d.LoadPseqName(QStringLiteral("L1"));
    {
        frmEditLIN dlg;
        dlg.show();
        dlg.txtX->setText(QStringLiteral("9"));
        dlg.txtJ->setText(QStringLiteral("abc"));
        dlg.Command3->click();
        EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("The value is not a valid number!"));
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(dlg.txtJ->selectedText(), QStringLiteral("abc"));
        ASSERT_TRUE(d.LoadPseqName(QStringLiteral("L1")));
        EXPECT_EQ(d.GetDoubleProp(QStringLiteral("X")), 1.0);
        EXPECT_EQ(main.elementNames(), (QStringList{QStringLiteral("L1"), QStringLiteral("T1")}));
    }
    d.LoadPseqName(QStringLiteral("T1"));
    frmEditTXT dlg;
    dlg.txtJ->setText(QString());
    core::MacroRunningFlag = true;
    boxes.clear();
    dlg.Command3->click();
    EXPECT_TRUE(core::MacroAbortFlag) << "no box blocks a running macro";
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(SmallEditorTest, EditObjectOpensTheEditorOfTheType)
{
    addEditorElement(QStringLiteral("T1"), QStringLiteral("TXT"), 0, 0, 0, 0, 0, 1, 3);
    addEditorElement(QStringLiteral("C1"), QStringLiteral("CIR"), 0, 0, 0, 0, 0, 1, 3);
    addEditorElement(QStringLiteral("L1"), QStringLiteral("LIN"), 0, 0, 0, 1, 0, 0, 0);
    addEditorElement(QStringLiteral("P1"), QStringLiteral("PNT"), 0, 0, 0, 0, 0, 1, 0);
    QWidget owner;
    for (const char* name : {"T1", "C1", "L1", "P1"}) {
        main.active = QLatin1String(name);
        editors::OpenEditObject(&owner);
    }
    for (const char* cls : {"frmEditTXT", "frmEditCIR", "frmEditLIN", "frmEditPNT"}) {
        const QList<frmEditElement*> open = owner.findChildren<frmEditElement*>(QLatin1String(cls));
        ASSERT_EQ(open.size(), 1) << cls;
        EXPECT_TRUE(open.front()->isVisible());
    }
    main.active = QStringLiteral("C1");
    editors::OpenEditObject(&owner);
    EXPECT_EQ(owner.findChildren<frmEditElement*>(QStringLiteral("frmEditCIR")).size(), 1) << "exists once";
    main.active = QStringLiteral("GONE");
    editors::OpenEditObject(&owner);
    EXPECT_EQ(boxes.lastPrompt(), engine::MissingElementText(QStringLiteral("GONE")));
    for (frmEditElement* w : owner.findChildren<frmEditElement*>())
        w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
