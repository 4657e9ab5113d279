// The rotor file: its exact bytes for a known record, the reader's rules on files it did not
// write, and the point file's column order.
#include "ZolvaneTest.h"
#include "FileSizeLimit.h"
#include "rotor/clsSCRCOMP.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

class RotorFileTest : public ZolvaneTest {
protected:
    std::string pathOf(const char* name) const { return (workDir() + "/" + QLatin1String(name)).toStdString(); }
    std::string writeRotorText(const char* name, const QByteArray& text) const
    {
        return writeFile(QLatin1String(name), text).toStdString();
    }
};

// A record with a value in every form: fixed (whole, negative, six digits), locale form,
// integers, texts, and two points.
rotor::clsSCRCOMP knownRotorRecord()
{
    rotor::clsSCRCOMP r;
    r.ID = "R40A";
    r.LeadIsLeft = 1;
    r.Lead = 80;
    r.DInt = 123456.5;
    r.DExt = -200;
    r.UpTol = 0.01;
    r.LowTol = -0.01;
    r.Cen1 = 12;
    r.Cen2 = 25;
    r.MeaProfile = 1;
    r.MeaLead = 1;
    r.MeaModeLead = 2;
    r.MeaModeProfile = -1;
    r.ProbeCFG = "cfg1";
    r.ProfilesToMeasure = "2";
    r.LeadsToMeasure = "1";
    r.ClearanceZ = 100;
    r.Prehit = 2.00000005;   // a half in the eighth decimal rounds away from zero
    r.AddPoint(1, 2, 3, 0, 1, 0, 0.02, -0.02, 0.005);
    r.AddPoint(-37.25, 0, 0, -1, 0, 0, 0, 0, 0);
    return r;
}

const char kKnownRotorBytes[] =
    "ZL-SCRCOMP\r\n"
    "ID=R40A\r\n"
    "LeadIsRight=1\r\n"
    "Lead=   80.0000000\r\n"
    "DInt=123456.5000000\r\n"
    "DExt= -200.0000000\r\n"
    "UpTol=    0.0100000\r\n"
    "LowTol=   -0.0100000\r\n"
    "Cen1=12\r\n"
    "Cen2=25\r\n"
    "MeaProfile=1\r\n"
    "MeaLead=1\r\n"
    "MeaModeLead=2\r\n"
    "MeaModeProfile=-1\r\n"
    "DensProfile=    0.0000000\r\n"
    "DensLead=    0.0000000\r\n"
    "VelLead=    0.0000000\r\n"
    "VelProfile=    0.0000000\r\n"
    "ProfileType=0\r\n"
    "Length=    0.0000000\r\n"
    "LeadsToMeasure=1\r\n"
    "CenLead1=0\r\n"
    "CenLead2=0\r\n"
    "DiscardAreaLead=    0.0000000\r\n"
    "ProbeCFG=cfg1\r\n"
    "ProfilesToMeasure=2\r\n"
    "ProfilesHeight=    0.0000000\r\n"
    "ProfileRefIsMeasured=0\r\n"
    "LeadsNumber=0\r\n"
    "MeaAlign=0\r\n"
    "AlignMode=0\r\n"
    "Clearance=    0.0000000\r\n"
    "ClearanceZ=  100.0000000\r\n"
    "UpperDia=    0.0000000\r\n"
    "UpperDiaZ=    0.0000000\r\n"
    "LowerDia=    0.0000000\r\n"
    "LowerDiaZ=    0.0000000\r\n"
    "MeaPitch=0\r\n"
    "PitchTolFu=    0.0000000\r\n"
    "PitchTolFp=    0.0000000\r\n"
    "PitchTolCum=    0.0000000\r\n"
    "AmpProf=    0.0000000\r\n"
    "AmpHelixAngle=    0.0000000\r\n"
    "AmpHelixForm=    0.0000000\r\n"
    "AmpPitch=    0.0000000\r\n"
    "Prehit_aln=    0.0000000\r\n"
    "Prehit=    2.0000001\r\n"
    "TipChangeAccAngle=    0.0000000\r\n"
    "TipChangeAccAngle2=    0.0000000\r\n"
    "$POINTS\r\n"
    "    1.0000000,     2.0000000,     3.0000000,     0.0000000,     1.0000000,     0.0000000,     0.0050000,     0.0200000,    -0.0200000\r\n"
    "  -37.2500000,     0.0000000,     0.0000000,    -1.0000000,     0.0000000,     0.0000000,     0.0000000,     0.0000000,     0.0000000\r\n"
    "$ENDPOINTS\r\n";

} // namespace

TEST_F(RotorFileTest, KnownRecordIsWrittenByteForByteInEveryLocale)
{
    for (const char* locale : {"C", "de_DE"}) {
        SCOPED_TRACE(locale);
        useLocale(QLatin1String(locale));
        const std::string path = pathOf("R40A");
        std::string error;
        ASSERT_TRUE(knownRotorRecord().SaveSCRCOMP(path, &error)) << error;
        EXPECT_EQ(readFile(QString::fromStdString(path)).toStdString(), std::string(kKnownRotorBytes));

        rotor::clsSCRCOMP back;
        ASSERT_TRUE(back.LoadSCRCOMP(path, &error)) << error;
        EXPECT_EQ(back.FileText(), std::string(kKnownRotorBytes)) << "round trip";
    }
    useLocale(QStringLiteral("C"));
}

TEST_F(RotorFileTest, FixedFormTable)
{
    const struct {
        double value;
        const char* text;
    } rows[] = {
        {80, "   80.0000000"},
        {-200, " -200.0000000"},
        {0, "    0.0000000"},
        {-0.01, "   -0.0100000"},
        {123456.25, "123456.2500000"},        // six digits: no blank, not shortened
        {-0.00000004, "    0.0000000"},       // rounds to zero: no minus sign
        {0.00000005, "    0.0000001"},        // a half goes away from zero
        {-1.23456785, "   -1.2345679"},
        {9.99999996, "   10.0000000"},        // carry into a new digit
        {1e20, "100000000000000000000.0000000"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(rotor::FormatCoord(row.value), row.text) << row.value;
}

TEST_F(RotorFileTest, ReaderRules)
{
    // Written by hand: mixed-case keys, no first line, blanks around "=", LF endings, a comma
    // in a locale-form value, keys out of order and twice.
    const QByteArray mixed = "id = r40b\nLEADISRIGHT=0\nlead=   80.5000000\nPitchTolFu=0.25\ncen1=12,5\n"
                             "ProbeCFG=MyProbe\nClearanceZ=0\nLead=90\n$Points\n1, 2, 3, 3, 3, 3, 3, 3, 3\n"
                             "4.5,5,6,7,8,9,10,11,12\n$EndPoints\n9,9,9\n";
    rotor::clsSCRCOMP r;
    std::string error;
    ASSERT_TRUE(r.LoadSCRCOMP(writeRotorText("mixed", mixed), &error)) << error;
    // A byte-order mark before the first line, and lines ended by a lone CR, read alike.
    for (const QByteArray& form : {QByteArray("\xEF\xBB\xBF") + mixed, QByteArray(mixed).replace('\n', '\r')}) {
        rotor::clsSCRCOMP same;
        ASSERT_TRUE(same.LoadSCRCOMP(writeRotorText("form", form), &error)) << error;
        EXPECT_EQ(same.FileText(), r.FileText());
    }
    EXPECT_EQ(r.ID, "R40B");
    EXPECT_EQ(r.LeadIsLeft, 0);
    EXPECT_EQ(r.Lead, 90);                // the later line wins
    EXPECT_EQ(r.PitchTolFU, 0.25);
    EXPECT_EQ(r.Cen1, 12.5);
    EXPECT_EQ(r.ProbeCFG, "myprobe");
    EXPECT_EQ(r.ClearanceZ, 100);         // 0 read gives 100
    ASSERT_EQ(r.CountLines(), 2);         // lines after "$ENDPOINTS" are not points
    const core::Point& first = r.Points()[0];
    EXPECT_EQ(first.X, 1);
    EXPECT_EQ(first.Y, 2);
    for (double v : {first.Z, first.u, first.v, first.w, first.d, first.UT, first.LT}) EXPECT_EQ(v, 3);
    const core::Point& second = r.Points()[1];
    EXPECT_EQ(second.X, 4.5);
    EXPECT_EQ(second.d, 10);
    EXPECT_EQ(second.UT, 11);
    EXPECT_EQ(second.LT, 12);

    // ClearanceZ absent: a fresh record gets 100, one holding 50 keeps it; points replaced,
    // other properties kept.
    const std::string noClearance = writeRotorText("noclear", "ZL-SCRCOMP\r\nID=x\r\n$POINTS\r\n$ENDPOINTS\r\n");
    rotor::clsSCRCOMP fresh;
    ASSERT_TRUE(fresh.LoadSCRCOMP(noClearance, &error)) << error;
    EXPECT_EQ(fresh.ClearanceZ, 100);
    EXPECT_EQ(fresh.CountLines(), 0);
    r.ClearanceZ = 50;
    ASSERT_TRUE(r.LoadSCRCOMP(noClearance, &error)) << error;
    EXPECT_EQ(r.ClearanceZ, 50);
    EXPECT_EQ(r.Lead, 90);
    EXPECT_EQ(r.CountLines(), 0);
}

TEST_F(RotorFileTest, ReaderFailuresNameTheLine)
{
    const struct {
        const char* what;
        QByteArray text;
        const char* inMessage;
    } rows[] = {
        {"blank point line", "ID=a\n$POINTS\n1,2,3,0,0,1,0,0,0\n\n4,5,6,0,0,1,0,0,0\n$ENDPOINTS\n", "Line 4: blank line"},
        {"bad number", "ID=a\nLead=abc\n", "abc"},
        {"bad point value", "$POINTS\n1,x,3,0,0,1,0,0,0\n$ENDPOINTS\n", "Line 2: \"x\""},
        {"empty integer", "LeadsNumber=\n", "LeadsNumber"},
        {"a doubled sign", "Lead=+-5\n$POINTS\n$ENDPOINTS\n", "Line 1: \"+-5\" is not a number for Lead"},
        // Nine values a point line: none taken from a neighbour, none dropped.
        {"three values", "$POINTS\n1, 2, 3\n$ENDPOINTS\n", "Line 2: \"1, 2, 3\" holds 3 values; a point line holds nine"},
        {"eleven values", "$POINTS\n1,2,3,4,5,6,7,8,9,10,11\n$ENDPOINTS\n", "holds 11 values"},
        {"a decimal comma", "$POINTS\n1,5, 2, 3, 0, 0, 1, 0, 0, 0\n$ENDPOINTS\n", "separates its values by \", \" and by \",\""},
        {"cut off inside the points", "ID=a\n$POINTS\n1,2,3,0,0,1,0,0,0\n", "ends before \"$ENDPOINTS\""},
        {"cut off before the points", "ID=a\nLead=200\n", "ends before \"$POINTS\""},
        {"UTF-16", QByteArray("\xFF\xFEI\0D\0=\0a\0\n\0", 12), "UTF-16 (little-endian)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        rotor::clsSCRCOMP r;
        r.Lead = 7;
        std::string error;
        const std::string path = writeRotorText("bad", row.text);
        EXPECT_FALSE(r.LoadSCRCOMP(path, &error));
        EXPECT_NE(error.find(row.inMessage), std::string::npos) << error;
        EXPECT_EQ(error.rfind(path, 0), 0u) << error;
        EXPECT_EQ(r.Lead, 7) << "a file refused changes nothing of the record";
        EXPECT_EQ(r.CountLines(), 0);
    }
    rotor::clsSCRCOMP r;
    std::string error;
    EXPECT_FALSE(r.LoadSCRCOMP(pathOf("missing"), &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(RotorFileTest, LobeCountOutsideTheBoundIsRefusedAndNotTaken)
{
    // LeadsNumber=200000000 froze the rotor window: every drawing, the editor, the generator and
    // the evaluation loop once per lobe. A rotor has 1 to 100 lobes; 0 is a count never given.
    const struct {
        const char* value;
        bool accepted;
    } rows[] = {{"200000000", false}, {"2000000000", false}, {"101", false}, {"-1", false},
                {"0", true},          {"1", true},           {"100", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        rotor::clsSCRCOMP r;
        r.LeadsNumber = 7;
        std::string error;
        const QByteArray text =
            QByteArrayLiteral("ZL-SCRCOMP\r\nLeadsNumber=") + row.value + "\r\nLead=90\r\n$POINTS\r\n$ENDPOINTS\r\n";
        EXPECT_EQ(r.LoadSCRCOMP(writeRotorText("lobes", text), &error), row.accepted) << error;
        if (row.accepted) {
            EXPECT_EQ(r.LeadsNumber, std::stoi(row.value));
            continue;
        }
        EXPECT_EQ(r.LeadsNumber, 7) << "the refused count is not taken";
        EXPECT_NE(error.find("Line 2"), std::string::npos) << error;
        EXPECT_NE(error.find("LeadsNumber"), std::string::npos) << error;
        EXPECT_NE(error.find("1 to 100"), std::string::npos) << error;
    }
}

TEST_F(RotorFileTest, ExportWritesPointColumnsAndFailedSaveKeepsOldFile)
{
    rotor::clsSCRCOMP r;
    std::string error;
    const std::string out = pathOf("2dout.dat");
    ASSERT_TRUE(r.ExportFile(out, &error));
    EXPECT_TRUE(readFile(QString::fromStdString(out)).isEmpty());
    r.AddPoint(1, 2, 3, 0, 1, 0, 0.02, -0.02, 0.005);
    ASSERT_TRUE(r.ExportFile(out, &error));
    const QList<QByteArray> cols = readFile(QString::fromStdString(out)).trimmed().split(',');
    const double expected[] = {1, 2, 3, 0, 1, 0, 0.005, 0.02, -0.02};   // X Y Z I J K D U L
    ASSERT_EQ(cols.size(), 9);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(cols[i].trimmed().toDouble(), expected[i]) << i;

    // Each failure names the system's reason.
    const std::string bad = pathOf("no/such/folder/x.dat");
    EXPECT_FALSE(r.ExportFile(bad, &error));
    EXPECT_EQ(error, "Problems saving " + bad + ". Please check! (" + std::strerror(ENOENT) + ")");
    // A save that cannot replace the file (a folder in its place) leaves what is there.
    const std::string blocked = pathOf("blocked");
    writeFile(QStringLiteral("blocked/keep"), "old");
    EXPECT_FALSE(r.SaveSCRCOMP(blocked, &error));
    EXPECT_EQ(readFile(QString::fromStdString(blocked + "/keep")), QByteArray("old"));
    EXPECT_NE(error.find("Please check! ("), std::string::npos) << error;
    // A disk that fills up while the rotor is saved: the reason, the old file whole, no
    // temporary file.
    for (int i = 0; i < 2000; ++i)
        r.AddPoint(i, 2, 3, 0, 1, 0, 0.02, -0.02, 0.005);
    const std::string saved = writeRotorText("full.rot", "the older file");
    {
        const FileSizeLimit full(4096);
        EXPECT_FALSE(r.SaveSCRCOMP(saved, &error));
    }
    EXPECT_EQ(error, "Problems saving " + saved + ". Please check! (" + std::strerror(EFBIG) + ")");
    EXPECT_EQ(readFile(QString::fromStdString(saved)), QByteArray("the older file"));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(saved + ".saving~")));
}
