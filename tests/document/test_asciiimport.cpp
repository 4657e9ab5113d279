// The generic ASCII column import: the line interpretation, and the dialog driven through its
// public entries as the macro player drives it.
#include "DocumentTestHost.h"
#include "core/clsMacro.h"
#include "document/AsciiInterpreter.h"
#include "document/AsciiPointGrid.h"
#include "document/TextLines.h"
#include "document/frmLoadAscii.h"
#include "platform/msgbox/MsgBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>

#include <cstring>

using namespace document;

namespace {

std::optional<std::array<double, 9>> interpret(const QString& line, const QString& columns, const QString& fields,
                                               const QString& dec, const QString& sep)
{
    AsciiInterpretation how;
    EXPECT_TRUE(ParseColumnList(columns, how.columns));
    how.fields = ParseFieldList(fields);
    how.decimalSeparator = dec;
    how.valueSeparator = ValueSeparatorOf(sep);
    return InterpretLine(line, how);
}

// Sets the interpretation of the dialog and runs Interpret.
void interpretAs(frmLoadAscii& dlg, const char* columns, const char* fields, const char* dec, const char* sep)
{
    dlg.Combo3->setCurrentText(columns);
    dlg.Combo4->setCurrentText(fields);
    dlg.Combo1->setCurrentText(dec);
    dlg.Combo2->setCurrentText(sep);
    dlg.Command1_Click_Macro();
}

} // namespace

TEST(AsciiInterpreter, LinesAreReadByColumnAndField)
{
    const struct {
        const char *line, *columns, *fields, *dec, *sep;
        bool accepted;
        double x, y, z;
    } cases[] = {
        {"1,5;2,5", "1,2", "X,Y", ",", ";", true, 1.5, 2.5, 0},
        {"10;90", "1,2", "R,A", ".", ";", true, 0, 10, 0},
        {"10;90;3", "1,2,3", "r,a,z", ".", ";", true, 0, 10, 3},
        {"9 1 8 2", "2,4", "X,Y", ".", " ", true, 1, 2, 0},
        {"1   word   3", "1,3", "X,Y", ".", " ", true, 1, 3, 0},
        {"word 2 3", "1,3", "X,Y", ".", " ", false, 0, 0, 0},
        {"1 2 3", "3,1", "X,Y", ".", " ", false, 0, 0, 0},
        {"1 2", "1,3", "X,Y", ".", " ", false, 0, 0, 0},
        {"1,,3", "1,3", "X,Y", ".", ",", false, 0, 0, 0},
        {"1\t\t3", "1,2", "X,Y", ".", "Tab", false, 0, 0, 0},
        {"1\t3", "1,2", "X,Q", ".", "Tab", true, 1, 0, 0},
        {"1.234567 2", "1,2", "X,Y", ".", " ", true, 1.234567, 2, 0},
        {"9999999 45", "1,2", "R,A", ".", " ", true, 0, 0, 0},
        // no finite number: no coordinate
        {"nan 1 2", "1,2,3", "X,Y,Z", ".", " ", false, 0, 0, 0},
        {"1 inf 2", "1,2,3", "X,Y,Z", ".", " ", false, 0, 0, 0},
        {"1 2 -Infinity", "1,2,3", "X,Y,Z", ".", " ", false, 0, 0, 0},
        {"1e400 1 2", "1,2,3", "X,Y,Z", ".", " ", false, 0, 0, 0},
        // too small for a double: finite, 0
        {"1e-400 1 2", "1,2,3", "X,Y,Z", ".", " ", true, 0, 1, 2},
    };
    for (const auto& c : cases) {
        const auto p = interpret(c.line, c.columns, c.fields, c.dec, c.sep);
        ASSERT_EQ(p.has_value(), c.accepted) << c.line;
        if (!p)
            continue;
        EXPECT_NEAR((*p)[0], c.x, 1e-9) << c.line;
        EXPECT_NEAR((*p)[1], c.y, 1e-9) << c.line;
        EXPECT_NEAR((*p)[2], c.z, 1e-9) << c.line;
    }
}

TEST_F(DocumentTest, SemicolonFileWithDecimalCommasBecomesACurveAtFullPrecision)
{
    useLocale("de_DE");
    const QString file = writeFile("pts.txt", "header;line\r\n1,234567;2,5;0\r\n3;4;5\r\n6;7,125;8\r\n");
    core::MacroRecordingFlag = true;
    frmLoadAscii dlg;
    dlg.Text1->setText(file);
    EXPECT_EQ(dlg.List1->count(), 4);
    EXPECT_EQ(dlg.List1->item(1)->text(), "0002 -> 1,234567;2,5;0");
    EXPECT_EQ(dlg.Text5->text(), "4");
    interpretAs(dlg, "1,2,3", "X,Y,Z", ",", ";");
    ASSERT_EQ(dlg.MSFlexGrid1->rowCount(), 3);
    EXPECT_EQ(dlg.MSFlexGrid1->text(0, 1), "1.2346");
    EXPECT_TRUE(dlg.Label10->text().contains('3'));
    dlg.txtName->setText("Scan");
    dlg.butAccept_Click_macro();

    ASSERT_TRUE(store().LoadPseqName("Scan"));
    ASSERT_EQ(store().CountLines(), 3);
    double v[9];
    store().GetLine(1, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
    EXPECT_EQ(v[0], 1.234567);
    EXPECT_EQ(v[1], 2.5);
    EXPECT_EQ(store().GetDoubleProp("Amp"), 20);
    EXPECT_EQ(main.active, "Scan");
    EXPECT_EQ(host.autoWorkPlanes, 1);
    EXPECT_EQ(dlg.MSFlexGrid1->rowCount(), 0);
    ASSERT_TRUE(main.macro);
    ASSERT_EQ(main.macro->CountCommands(), 4);
    EXPECT_EQ(main.macro->Command(2).Arg4, QString("1") + QChar(14) + "2" + QChar(14) + "3");
    EXPECT_EQ(main.macro->Command(3).Arg2, "Scan");

    platform::MsgBoxRecorder boxes;
    dlg.butAccept_Click_macro();   // the grid was emptied: nothing to accept
    EXPECT_EQ(boxes.shown().size(), 1);
}

TEST_F(DocumentTest, DoubledLinesAndGridEditsReachTheElement)
{
    frmLoadAscii dlg;
    dlg.Text1->setText(writeFile("d.txt", "1 1\n2 2\n3 3\n4 4\n5 5\n6 6\n"));
    dlg.chkDoubledLines->setChecked(true);
    interpretAs(dlg, "1,2", "X,Y", ".", " ");
    ASSERT_EQ(dlg.MSFlexGrid1->rowCount(), 3);
    EXPECT_EQ(dlg.MSFlexGrid1->text(2, 1), "5.0000");

    dlg.MSFlexGrid1->setRangeSelected(QTableWidgetSelectionRange(0, 3, 2, 3), true);
    platform::MsgBoxRecorder boxes;
    boxes.queueInput("0.125");
    dlg.mnuSetField1_Click();
    dlg.MSFlexGrid1->clearSelection();
    dlg.MSFlexGrid1->setRangeSelected(QTableWidgetSelectionRange(0, 0, 2, 9), true);
    dlg.mnuSetField2_Click();   // keeps the first row
    ASSERT_EQ(dlg.MSFlexGrid1->rowCount(), 1);
    dlg.txtName->setText("D");
    dlg.butAccept_Click_macro();
    ASSERT_TRUE(store().LoadPseqName("D"));
    EXPECT_EQ(store().GetValueFromLine(1, "z"), 0.125);
}

// A cell overwritten with text that is not a number stops Accept at its row; the document
// keeps no element of that name.
TEST_F(DocumentTest, AcceptNamesTheRowOfATextCellAndStoresNothing)
{
    frmLoadAscii dlg;
    dlg.Text1->setText(writeFile("t.txt", "1 1\n2 2\n3 3\n"));
    interpretAs(dlg, "1,2", "X,Y", ".", " ");
    ASSERT_EQ(dlg.MSFlexGrid1->rowCount(), 3);
    dlg.MSFlexGrid1->setCell(1, 2, std::nullopt, QStringLiteral("abc"));
    dlg.txtName->setText("T");
    platform::MsgBoxRecorder boxes;
    dlg.butAccept_Click_macro();
    EXPECT_EQ(boxes.lastPrompt(), "The value in row 2 is not a number!");
    EXPECT_FALSE(store().HasPseqName("T"));
    dlg.MSFlexGrid1->setCell(1, 2, 7.5, QString());
    dlg.butAccept_Click_macro();
    ASSERT_TRUE(store().LoadPseqName("T"));
    EXPECT_EQ(store().GetValueFromLine(2, "y"), 7.5);
    EXPECT_EQ(store().GetValueFromLine(3, "x"), 3.0);
}

TEST_F(DocumentTest, EnterInTheLineListTakesTheSelectedLinesOnly)
{
    frmLoadAscii dlg;
    dlg.Text1->setText(writeFile("e.txt", "head\n1 1\n2 2\n3 3\nend\n"));
    EXPECT_EQ(dlg.Text5->text(), "5");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    dlg.List1->item(1)->setSelected(true);
    QCoreApplication::sendEvent(dlg.List1, &enter);   // one line: nothing
    EXPECT_EQ(dlg.Text4->text(), "1");
    dlg.List1->item(3)->setSelected(true);
    QCoreApplication::sendEvent(dlg.List1, &enter);
    EXPECT_EQ(dlg.Text4->text(), "2");
    EXPECT_EQ(dlg.Text5->text(), "4");

    interpretAs(dlg, "1,2", "X,Y", ".", " ");
    ASSERT_EQ(dlg.MSFlexGrid1->rowCount(), 3);
    EXPECT_EQ(dlg.MSFlexGrid1->text(2, 2), "3.0000");
}

TEST_F(DocumentTest, AReplayWhoseFileIsMissingSetsTheMacroErrorWithoutABox)
{
    platform::MsgBoxRecorder boxes;
    core::MacroRunningFlag = true;
    frmLoadAscii dlg;
    dlg.Text1->setText(workDir() + "/missing.txt");
    EXPECT_TRUE(core::MacroAbortFlag);
    dlg.Command1_Click_Macro();
    dlg.txtName->setText("X");
    dlg.butAccept_Click_macro();
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(store().CountPSeq(), 0);
}

TEST_F(DocumentTest, ColumnAndFieldListsOfDifferentLengthsLeaveTheGrid)
{
    platform::MsgBoxRecorder boxes;
    frmLoadAscii dlg;
    dlg.Text1->setText(writeFile("d.txt", "1,2\n"));
    interpretAs(dlg, "1,2", "X,Y,Z", ".", ",");
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].style, platform::vbOKOnly);   // an OK button, no icon
    EXPECT_EQ(dlg.MSFlexGrid1->rowCount(), 0);
}

// The worker over a whole text: the line range, doubled lines, and a cancel that stops the run
// without a complete result.
TEST(AsciiInterpreter, TextRunsOverTheLineRangeAndStopsOnCancel)
{
    AsciiInterpretation how;
    ASSERT_TRUE(ParseColumnList("1,2", how.columns));
    how.fields = ParseFieldList("X,Y");
    how.decimalSeparator = ",";
    how.valueSeparator = ";";
    const std::string text = "x;y\r\n1,5;1\r\n2;2\r\n\r\n3;3\n4;4\r5;5";
    const struct {
        qint64 from, to;
        bool doubled;
        std::vector<double> xs;
    } cases[] = {
        {1, 7, false, {1.5, 2, 3, 4, 5}},
        {3, 5, false, {2, 3}},   // the blank line 4 is not a point
        {0, 99, false, {1.5, 2, 3, 4, 5}},
        {1, 7, true, {1.5, 3, 5}},
        {6, 2, false, {}},
    };
    std::atomic<bool> cancel{false};
    for (const auto& c : cases) {
        std::vector<AsciiPoint> points;
        ASSERT_TRUE(InterpretAsciiText(text, c.from, c.to, how, c.doubled, points, cancel));
        std::vector<double> xs;
        for (const AsciiPoint& p : points)
            xs.push_back(p[0]);
        EXPECT_EQ(xs, c.xs) << c.from << ".." << c.to << (c.doubled ? " doubled" : "");
    }

    std::string many;
    for (int i = 0; i < 200000; ++i)
        many += "1;2\n";
    cancel = true;
    std::vector<AsciiPoint> points;
    double lastShare = 0;
    EXPECT_FALSE(InterpretAsciiText(many, 1, 200000, how, false, points, cancel,
                                    [&lastShare](double share) { lastShare = share; }));
    EXPECT_LT(points.size(), 200000u);
    EXPECT_LT(lastShare, 1.0);
}

// A file longer than the line list: the list shows its first lines and says it is cut, the
// range and the grid cover the whole file.
TEST_F(DocumentTest, TheLineListShowsTheFirstLinesAndInterpretReadsThemAll)
{
    const int n = frmLoadAscii::kPreviewLines + 250;
    QByteArray text = "x y\n";
    for (int i = 1; i < n; ++i)
        text += QByteArray::number(i) + ' ' + QByteArray::number(2 * i) + '\n';
    frmLoadAscii dlg;
    dlg.Text1->setText(writeFile("long.txt", text));
    // the lines shown, and a mark of the cut that cannot be taken for a line
    ASSERT_EQ(dlg.List1->count(), frmLoadAscii::kPreviewLines + 1);
    const QListWidgetItem* mark = dlg.List1->item(frmLoadAscii::kPreviewLines);
    EXPECT_EQ(mark->text(), "... [file cut, 250 more lines]");
    EXPECT_FALSE(mark->flags() & Qt::ItemIsSelectable);
    EXPECT_EQ(dlg.Text5->text(), QString::number(n));
    interpretAs(dlg, "1,2", "X,Y", ".", " ");
    ASSERT_EQ(dlg.MSFlexGrid1->rowCount(), n - 1);
    EXPECT_EQ(dlg.MSFlexGrid1->text(n - 2, 2), "2498.0000");
    EXPECT_EQ(store().CountPSeq(), 0) << "only Accept changes the document";
    dlg.txtName->setText("Long");
    dlg.butAccept_Click_macro();
    ASSERT_TRUE(store().LoadPseqName("Long"));
    EXPECT_EQ(store().CountLines(), n - 1);
}

// Lines that hold something but give no point are counted and the first of them named after
// Interpret; blank lines are passed over.
TEST_F(DocumentTest, InterpretSaysWhichLinesItSkipped)
{
    frmLoadAscii dlg;
    dlg.Text1->setText(writeFile("s.txt", "X Y\n1 1\nnan 2\n\n3 3\n4 inf\nfour 4\n5 5\n"));
    interpretAs(dlg, "1,2", "X,Y", ".", " ");
    ASSERT_EQ(dlg.MSFlexGrid1->rowCount(), 3);
    EXPECT_TRUE(dlg.Label10->text().endsWith("4 lines skipped (lines 1, 3, 6, 7).")) << dlg.Label10->text().toStdString();

    std::string many;
    for (int i = 1; i <= 12; ++i)
        many += "bad\n";
    AsciiInterpretation how;
    ASSERT_TRUE(ParseColumnList("1,2", how.columns));
    how.fields = ParseFieldList("X,Y");
    how.decimalSeparator = ".";
    how.valueSeparator = " ";
    std::vector<AsciiPoint> points;
    AsciiSkippedLines skipped;
    const std::atomic<bool> cancel{false};
    ASSERT_TRUE(InterpretAsciiText(many, 1, 12, how, false, points, cancel, {}, &skipped));
    EXPECT_EQ(SkippedLinesText(skipped), "12 lines skipped (lines 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, ...).");
    EXPECT_EQ(SkippedLinesText({}), "");
}

// Lines as inspectors' files hold them, under an interpretation of X and Y from columns 1 and
// 2: a decimal comma in X or Y, a value missing, a value more than the file's first point line
// holds, a number with a decimal comma split in two at "," separators, every line end. Each line
// is read, or skipped and named: one that gives no point, or one of another layout than the
// first line that gave one (its columns may mean something else).
TEST(AsciiInterpreter, LinesOfAnotherLayoutAreSkippedAndNamed)
{
    const struct {
        const char* what;
        const char* separator;
        std::string text;
        std::vector<double> xs;
        const char* told;
    } cases[] = {
        {"semicolons", ";", "1.5;2.5\n1,5;2.5\n1.5;2,5\n1.5;2.5;3.5\n1.5\n4;5\n", {1.5, 4},
         "3 lines skipped (lines 2, 3, 5). 1 line holds another number of values than line 1 (2 values) and was skipped "
         "(line 4)."},
        {"commas", ",", "1.5,2.5\n1,5,2,5\n4,5\n1,5,2\n", {1.5, 4},
         "2 lines hold another number of values than line 1 (2 values) and were skipped (lines 2, 4)."},
        {"a header, then three values a line", ";", "X;Y;Z\n1;2;3\n4;5;6\n7;8\n", {1, 4},
         "1 line skipped (line 1). 1 line holds another number of values than line 2 (3 values) and was skipped (line 4)."},
        {"blanks around and a trailing separator", ";", " 1 ; 2 ;\n3;4\n", {1, 3}, ""},
    };
    for (const auto& c : cases) {
        for (const char* eol : {"\n", "\r\n", "\r"}) {
            SCOPED_TRACE(std::string(c.what) + " " + QByteArray(eol).toHex().toStdString());
            std::string text = c.text;
            for (size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += std::strlen(eol))
                text.replace(at, 1, eol);
            AsciiInterpretation how;
            ASSERT_TRUE(ParseColumnList("1,2", how.columns));
            how.fields = ParseFieldList("X,Y");
            how.decimalSeparator = ".";
            how.valueSeparator = c.separator;
            std::vector<AsciiPoint> points;
            AsciiSkippedLines skipped;
            const std::atomic<bool> cancel{false};
            ASSERT_TRUE(InterpretAsciiText(text, 1, 99, how, false, points, cancel, {}, &skipped));
            std::vector<double> xs;
            for (const AsciiPoint& p : points)
                xs.push_back(p[0]);
            EXPECT_EQ(xs, c.xs);
            EXPECT_EQ(SkippedLinesText(skipped), c.told);
        }
    }
}

// A byte-order mark before the first line is no part of it: all four points are read, and the
// line list shows the line as written.
TEST_F(DocumentTest, AByteOrderMarkIsSkipped)
{
    frmLoadAscii dlg;
    dlg.Text1->setText(writeFile("mark.txt", "\xEF\xBB\xBF" "1.25;2\r\n3;4\r\n5;6\r\n7;8\r\n"));
    ASSERT_EQ(dlg.List1->count(), 4);
    EXPECT_EQ(dlg.List1->item(0)->text(), "0001 -> 1.25;2");
    interpretAs(dlg, "1,2", "X,Y", ".", ";");
    ASSERT_EQ(dlg.MSFlexGrid1->rowCount(), 4);
    double x = 0;
    ASSERT_TRUE(dlg.MSFlexGrid1->value(0, 1, x));
    EXPECT_EQ(x, 1.25);
    EXPECT_FALSE(dlg.Label10->text().contains("skipped")) << dlg.Label10->text().toStdString();
}

// A file that is there but cannot be read is named with the reason; the dialog stays empty.
TEST_F(DocumentTest, AnUnreadableFileSaysWhy)
{
    const QString file = unreadableFile();
    platform::MsgBoxRecorder boxes;
    frmLoadAscii dlg;
    dlg.Text1->setText(file);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown().front().prompt.contains(file)) << boxes.shown().front().prompt.toStdString();
    EXPECT_EQ(dlg.List1->count(), 0);
}

// The grid's columns are as wide as the values they show: nothing is cut to "0...".
TEST_F(DocumentTest, GridShowsTheValuesWhole)
{
    frmLoadAscii dlg;
    dlg.resize(400, 300);
    dlg.show();
    dlg.Text1->setText(writeFile("w.txt", "-12345.678901 98765.4321 -0.000123\n"));
    interpretAs(dlg, "1,2,3", "X,Y,Z", ".", " ");
    ASSERT_EQ(dlg.MSFlexGrid1->rowCount(), 1);
    for (int column = 1; column <= 3; ++column) {
        const QString text = dlg.MSFlexGrid1->text(0, column);
        EXPECT_GT(dlg.MSFlexGrid1->columnWidth(column), dlg.MSFlexGrid1->fontMetrics().horizontalAdvance(text)) << column;
    }
}

// The separators match in the encoding the line is read in: its UTF-8 bytes, or its Latin-1
// bytes in a line that is no UTF-8 (an 8-bit file); a separator of several characters as well.
TEST(AsciiInterpreter, SeparatorsBeyondAsciiMatchInTheLinesOwnEncoding)
{
    const struct {
        const char* what;
        std::string line;
        const char16_t *dec, *sep;
        bool accepted;
        double x, y;
    } cases[] = {
        {"section sign, UTF-8 line", "1\xC2\xA7" "2,5", u",", u"\u00A7", true, 1, 2.5},
        {"section sign, Latin-1 line", "1\xA7" "2,5", u",", u"\u00A7", true, 1, 2.5},
        {"euro sign, no Latin-1 letter", "1\xA4" "2", u".", u"\u20AC", false, 0, 0},
        {"euro sign, UTF-8 line", "1\xE2\x82\xAC" "2", u".", u"\u20AC", true, 1, 2},
        {"decimal word", "1dp5 2dpdp", u"dp", u" ", false, 0, 0},
        {"decimal word", "1dp5 2dp25", u"dp", u" ", true, 1.5, 2.25},
        {"degree sign as decimal, Latin-1", "1\xB0" "5;2", u"\u00B0", u";", true, 1.5, 2},
    };
    for (const auto& c : cases) {
        AsciiInterpretation how;
        ASSERT_TRUE(ParseColumnList("1,2", how.columns));
        how.fields = ParseFieldList("X,Y");
        how.decimalSeparator = QString::fromUtf16(c.dec);
        how.valueSeparator = QString::fromUtf16(c.sep);
        const std::optional<AsciiPoint> p = AsciiLineInterpreter(how)(c.line);
        ASSERT_EQ(p.has_value(), c.accepted) << c.what;
        if (p) {
            EXPECT_EQ((*p)[0], c.x) << c.what;
            EXPECT_EQ((*p)[1], c.y) << c.what;
        }
    }
}

// The beginning of a line for the list: whole when short, else cut at a whole character.
TEST(AsciiInterpreter, TheBeginningOfALineIsCutAtAWholeCharacter)
{
    const struct {
        std::string line;
        size_t bytes;
        QString shown;
    } cases[] = {
        {"1;2;3", 500, "1;2;3"},
        {"123456789", 4, "1234"},
        {"\xC3\xA9\xC3\xA9\xC3\xA9", 3, QString::fromUtf8("\xC3\xA9")},        // not half an e-acute
        {"\xE2\x82\xAC\xE2\x82\xAC", 5, QString::fromUtf8("\xE2\x82\xAC")},  // not two thirds of a euro
        {"\xE9t\xE9 1", 3, QString::fromLatin1("\xE9t\xE9")},                   // an 8-bit line
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeLineStart(c.line, c.bytes), c.shown) << c.line;
}

// A line of ten million characters that is no row of numbers: the list shows its beginning,
// marked as cut, Interpret skips it and says so, the rows around it become the curve.
TEST_F(DocumentTest, AVeryLongLineIsShownCutAndSkipped)
{
    const QByteArray longLine = QByteArray("1234567890").repeated(1'000'000);
    frmLoadAscii dlg;
    dlg.Text1->setText(writeFile("l.txt", "x;y\r\n1;2\r\n" + longLine + "\r\n3;4\r\n"));
    ASSERT_EQ(dlg.List1->count(), 4);
    const QString shown = dlg.List1->item(2)->text();
    EXPECT_TRUE(shown.startsWith("0003 -> 1234567890")) << shown.left(40).toStdString();
    EXPECT_TRUE(shown.endsWith(" ... [line cut, 10000000 bytes in all]")) << shown.right(60).toStdString();
    EXPECT_EQ(shown.size(), 8 + frmLoadAscii::kPreviewLineBytes + 38);
    EXPECT_EQ(dlg.List1->item(3)->text(), "0004 -> 3;4");
    interpretAs(dlg, "1,2", "X,Y", ".", ";");
    ASSERT_EQ(dlg.MSFlexGrid1->rowCount(), 2);
    EXPECT_TRUE(dlg.Label10->text().endsWith("2 lines skipped (lines 1, 3).")) << dlg.Label10->text().toStdString();
    dlg.txtName->setText("L");
    dlg.butAccept_Click_macro();
    ASSERT_TRUE(store().LoadPseqName("L"));
    ASSERT_EQ(store().CountLines(), 2);
    EXPECT_EQ(store().GetValueFromLine(2, "y"), 4.0);
}
