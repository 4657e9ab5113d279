// Travex point files: hand-written blocks, the row forms the reader accepts, and the system's
// own APT export read back.
#include "DocumentTestHost.h"
#include "document/CommonDialog.h"
#include "document/TravexReader.h"
#include "engine/modCurveIFC_elementfile.h"
#include "platform/msgbox/MsgBox.h"

using namespace document;

namespace {

class TravexTest : public DocumentTest {
protected:
    std::array<double, 9> row(const QString& name, int i)
    {
        std::array<double, 9> v{};
        EXPECT_TRUE(store().LoadPseqName(name));
        store().GetLine(i, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
        return v;
    }
};

} // namespace

TEST_F(TravexTest, BlocksBecomeCurvesWithTheirRowsUnderAnyLocale)
{
    useLocale("de_DE");
    const QString file = writeFile("p.dat", "$ELE (NAM=A,TYP=APT, FLD=(X,Y,Z,U,V,W,A))\r\n"
                                            "1.5, 2.25, 0.0, 0.0, 1.0, 0.0, 0.003\r\n"
                                            "10.0, 20.0, 5.0, 0, 0, 0, 0\r\n"
                                            "1, 2, 3, 4, 5, 6, 7\r\n"
                                            "  $END \r\n\r\nx\r\n"
                                            "$ELE (NAM=B,TYP=APT)\r\n$END\r\n"
                                            "HEADER WITHOUT NAME\r\n1,1,1\r\n$END\r\n"
                                            "   \r\n7,8,9\r\n");
    QString error;
    platform::MsgBoxRecorder boxes;
    ASSERT_TRUE(LoadTVX(file, &error)) << error.toStdString();
    // The block without rows is imported as it stands and named; the last block has no
    // "$END": its rows are kept, and the note says the file may be cut.
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown()[0].prompt, file + ": a block holds no rows and was imported as an element without points: "
                                              "\"B\" (line 8)");
    EXPECT_EQ(boxes.lastPrompt().toStdString(), (file + ": the block \"CRV_2\" of line 13 has no \"$END\"; the file may be cut off after "
                                         "line 14. Its rows up to there were imported (1).").toStdString());
    EXPECT_EQ(names(), (QStringList{"A", "B", "CRV_1", "CRV_2"}));
    EXPECT_EQ(row("A", 1), (std::array<double, 9>{1.5, 2.25, 0, 0, 1, 0, 0.003, 0, 0}));
    EXPECT_EQ(row("A", 2), (std::array<double, 9>{10, 20, 5, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(row("A", 3), (std::array<double, 9>{1, 2, 3, 4, 5, 6, 7, 0, 0}));
    store().LoadPseqName("B");
    EXPECT_EQ(store().CountLines(), 0);
    store().LoadPseqName("CRV_2");                // a last row without "$END" is kept
    ASSERT_EQ(store().CountLines(), 1);
    EXPECT_EQ(row("CRV_2", 1)[2], 9);
    store().LoadPseqName("A");
    EXPECT_TRUE(store().GetBoolProp("Visible"));
    EXPECT_TRUE(store().GetBoolProp("UseGenTols"));
    EXPECT_EQ(store().GetDoubleProp("Amp"), 20);
    EXPECT_EQ(store().GetStringProp("EleType"), "CRV");

    ASSERT_TRUE(LoadTVX(file));                    // numbering starts again; names replace
    EXPECT_EQ(store().CountPSeq(), 4);
}

// Rows as inspectors' files hold them, each under a header with and without a field list, with
// a byte-order mark and every line end: what is refused and why, and what is kept. A row must
// carry what its header lists (without a list three to seven values): a value more or less is
// refused, and so is a number written with a decimal comma, which splits in two.
TEST_F(TravexTest, RowsThatDoNotFitTheirBlockAreRefusedAndTheRestKept)
{
    addCurve("Mine", 1);
    const QByteArray fld = "$ELE (NAM=A,TYP=APT, FLD=(X,Y,Z,U,V,W,A))";
    const QByteArray bare = "$ELE (NAM=A,TYP=APT)";
    const struct {
        const char* what;
        QByteArray header, row;
        const char* reason;               // empty: read
        std::array<double, 9> kept;
    } rows[] = {
        {"decimal commas in every value", fld, "1,25, -2,5, 0,125, 0, 0, 1, 0",
         "Line 2 holds 10 values where the block's FLD=(X,Y,Z,U,V,W,A) gives 7 (numbers are written with \".\"", {}},
        {"a decimal comma in X", fld, "1,5, 2, 3, 0, 0, 1, 0", "Line 2 holds 8 values where", {}},
        {"in Y", fld, "1, 2,5, 3, 0, 0, 1, 0", "Line 2 holds 8 values where", {}},
        {"in Z", fld, "1, 2, 3,5, 0, 0, 1, 0", "Line 2 holds 8 values where", {}},
        {"in the normal", fld, "1, 2, 3, 0, 0, 0,5, 0", "Line 2 holds 8 values where", {}},
        {"in the deviation", fld, "1, 2, 3, 0, 0, 1, 0,005", "Line 2 holds 8 values where", {}},
        {"nine values", fld, "1, 2, 3, 4, 5, 6, 7, 8, 9", "Line 2 holds 9 values where", {}},
        {"six values", fld, "1, 2, 3, 0, 0, 1", "Line 2 holds 6 values where", {}},
        {"three values under a list of seven", fld, "1, 2, 3", "Line 2 holds 3 values where", {}},
        {"seven values", fld, "1.5, -2.5, 0.125, 0, 0, 1, 0.004", "", {1.5, -2.5, 0.125, 0, 0, 1, 0.004, 0, 0}},
        {"a list of three", "$ELE (NAM=A,TYP=APT, FLD=(X,Y,Z))", "1, 2, 3", "", {1, 2, 3, 0, 0, 0, 0, 0, 0}},
        {"a list of three, four values", "$ELE (NAM=A,TYP=APT, FLD=(X,Y,Z))", "1, 2, 3, 4", "gives 3", {}},
        {"a list of eight", "$ELE (NAM=A,TYP=APT, FLD=(X,Y,Z,U,V,W,A,B))", "1, 2, 3, 0, 0, 1, 0, 5", "this import takes at most 7", {}},
        {"no list: three values", bare, "1, 2, 3", "", {1, 2, 3, 0, 0, 0, 0, 0, 0}},
        {"no list: two values", bare, "1, 2", "Line 2 holds 2 values; a row holds X, Y and Z at least", {}},
        {"no list: eight values", bare, "1, 2, 3, 0, 0, 1, 0, 8", "Line 2 holds 8 values; a row holds at most 7", {}},
        {"no list: decimal commas", bare, "1,5, 2,5, 3,5", "separates its values by \", \" and by \",\"", {}},
        {"a decimal comma where a row holds seven", bare, "1,5, 2,5, 3,5, 0", "separates its values", {}},
        {"blanks and tabs around values", bare, " 1 ,\t2 , 3 ", "", {1, 2, 3, 0, 0, 0, 0, 0, 0}},
        {"a blank line in the block", bare, "", "Line 2: \"\" is not a number", {}},
        {"a row of letters", fld, "X, Y, Z, U, V, W, A", "Line 2: \"X\" is not a number", {}},
    };
    for (const auto& r : rows) {
        for (const QByteArray& eol : {QByteArray("\r\n"), QByteArray("\n")}) {
            for (const bool mark : {false, true}) {
                SCOPED_TRACE(std::string(r.what) + (eol.size() == 2 ? " CRLF" : " LF") + (mark ? " with a mark" : ""));
                QString error;
                platform::MsgBoxRecorder boxes;
                const QByteArray text = (mark ? "\xEF\xBB\xBF" : "") + r.header + eol + r.row + eol + "$END" + eol;
                const bool read = LoadTVX(writeFile("rows.dat", text), &error);
                ASSERT_EQ(read, r.reason[0] == '\0') << error.toStdString();
                if (!read) {
                    EXPECT_TRUE(error.contains(QString::fromUtf8(r.reason))) << error.toStdString();
                    EXPECT_EQ(names(), QStringList{"Mine"});
                    continue;
                }
                EXPECT_TRUE(boxes.shown().isEmpty()) << boxes.lastPrompt().toStdString();
                EXPECT_EQ(names(), (QStringList{"Mine", "A"}));
                EXPECT_EQ(row("A", 1), r.kept);
                store().DeletePseqName("A");
            }
        }
    }
}

TEST_F(TravexTest, ARowThatIsNoNumberFailsWithItsReasonAndLeavesTheDocument)
{
    addCurve("Mine", 1);
    const struct {
        QByteArray text;
        const char* reason;   // the line, the value as shown, and why
    } rows[] = {
        {"$ELE (NAM=A,TYP=APT)\n1,2,3\n$end\n", "Line 3: \"$end\" is not a number"},
        {"$ELE (NAM=A,TYP=NPT)\n1,2,3,0,0,1,PRB\n$END\n", "Line 2: \"PRB\" is not a number"},
        {"$ELE (NAM=A,TYP=APT)\n1,2,3\n\n$ELE (NAM=B)\n$END\n", "Line 3: \"\" is not a number"},
        {"$ELE (NAM=A,TYP=APT)\nnan,2,3\n$END\n", "Line 2: \"nan\" is not a number"},
        {"$ELE (NAM=A,TYP=APT)\n1,-inf,3\n$END\n", "Line 2: \"-inf\" is not a number"},
        {"$ELE (NAM=A,TYP=APT)\n1,2,1e400\n$END\n", "Line 2: \"1e400\" is out of range"},
        {"$ELE (NAM=A,TYP=APT)\n1,2,1.0000000001e150\n$END\n", "Line 2: \"1.0000000001e150\" is out of range"},
        // The bytes of a binary file are shown escaped, never written raw to a terminal or log.
        {QByteArray("$ELE (NAM=A,TYP=APT)\n1,2,\x01\x1b[31m\x7f\xff\n$END\n"),
         "Line 2: \"\\x01\\x1b[31m\\x7f\u00ff\" is not a number"},
        {"$ELE (NAM=A,TYP=APT)\n1,2," + QByteArray(200, '7') + "\n$END\n",
         "Line 2: \"77777777777777777777777777777777777777777777777777777777777777777777777777777777... [200 bytes in all]\" is out of range"},
        // A name that would not read back, or a second block that would replace the first.
        {"$ELE (NAM=A\tB,TYP=APT)\n1,2,3\n$END\n", "Line 1: The name \"A\\tB\" cannot be used"},
        {"$ELE (NAM=A,TYP=APT)\n1,2,3\n$END\n$ELE (NAM= A ,TYP=APT)\n4,5,6\n$END\n",
         "Line 4: the block \"A\" has the name of the block of line 1."},
    };
    for (const auto& r : rows) {
        QString error;
        EXPECT_FALSE(LoadTVX(writeFile("bad.dat", r.text), &error)) << r.text.constData();
        EXPECT_TRUE(error.contains(QString::fromUtf8(r.reason))) << error.toStdString();
        EXPECT_EQ(names(), QStringList{"Mine"});
    }
    EXPECT_FALSE(LoadTVX(workDir() + "/missing.dat"));
    // A file without any block says so instead of importing nothing silently.
    for (const QByteArray& empty : {QByteArray(), QByteArray("\r\n  \r\n")}) {
        QString error;
        EXPECT_FALSE(LoadTVX(writeFile("empty.dat", empty), &error));
        EXPECT_TRUE(error.contains("empty.dat")) << error.toStdString();
    }
    EXPECT_EQ(names(), QStringList{"Mine"});
}

TEST_F(TravexTest, TheMenuImportMakesTheLastElementCurrent)
{
    const QString file = writeFile("two.dat", "$ELE (NAM=A,TYP=APT)\n1,2,3\n$END\n$ELE (NAM=B,TYP=APT)\n4,5,6\n$END\n");
    FileDialogRecorder dialogs;
    dialogs.queuePath(file);
    mnuImportTVX_Click();
    EXPECT_EQ(names(), (QStringList{"A", "B"}));
    EXPECT_EQ(main.active, "B");
    EXPECT_EQ(main.listUpdates, 1);

    platform::MsgBoxRecorder boxes;
    dialogs.queuePath(writeFile("empty.dat", ""));
    mnuImportTVX_Click();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.lastPrompt().contains("empty.dat")) << boxes.lastPrompt().toStdString();
    EXPECT_EQ(main.active, "B");
}

TEST_F(TravexTest, TheAptExportReadsBack)
{
    addCurve("Blade_1", 5);
    store().LoadPseqName("Blade_1");
    const QString file = workDir() + "/out.dat";
    ASSERT_TRUE(modCurveIFC::WriteElementFile(store(), file, modCurveIFC::LayoutTravexApt, "Blade_1", true));
    store().DeletePseqName("Blade_1");
    ASSERT_TRUE(LoadTVX(file));
    ASSERT_EQ(names(), QStringList{"Blade_1"});
    const auto v = row("Blade_1", 5);
    EXPECT_EQ(v[0], 5);
    EXPECT_EQ(v[1], 10);
    EXPECT_EQ(v[4], 1);
    EXPECT_EQ(v[6], 0.005);
}
