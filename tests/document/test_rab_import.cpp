// The RAB rotor-profile import: points from polar fields, the normal angle and its folding,
// the end at "$IN", any line ends, helix normals by lead and hand, malformed point lines that
// leave the document as it was, and the dialog offscreen.
#include "SpecialImportTest.h"

#include "document/RabProfileReader.h"
#include "document/frmLoadRAB.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace {

constexpr double kDeg = M_PI / 180;

class RabImportTest : public SpecialImportTest {
protected:
    QString fixture() const { return testData(QStringLiteral("document/rotor_profile.rab")); }
};

TEST(RabNormalAngle, FoldsIntoHalfTurn)
{
    struct Case {
        double b, c, phi;
    } cases[] = {{30, 45, 105}, {-30, 45, 165}, {100, 100, 160}, {0, -90, 90}, {-10, 200, 170}, {0, 0, 180}};
    for (const Case& k : cases)
        EXPECT_DOUBLE_EQ(document::RabNormalAngle(k.b, k.c), k.phi) << k.b << " " << k.c;
}

TEST_F(RabImportTest, ReadsThePointLinesUpToInput)
{
    ASSERT_EQ(frmLoadRAB::LoadRab(fixture(), 0, 1), 1);
    EXPECT_EQ(names(), QStringList{QStringLiteral("rotor_profile")});
    EXPECT_EQ(main.active, QStringLiteral("rotor_profile"));
    EXPECT_EQ(main.listUpdates, 1);
    const auto p = points(QStringLiteral("rotor_profile"));
    ASSERT_EQ(p.size(), 5u) << "short lines and everything from $IN give no points";
    // The same line with leading blanks or a field before the last three reads alike.
    for (int k : {0, 1}) {
        EXPECT_NEAR(p[k].x, 6.25, 1e-9);
        EXPECT_NEAR(p[k].y, 10.8253, 1e-4);
        EXPECT_EQ(p[k].z, 0);
        // A lead of 0 keeps the normal in the plane.
        EXPECT_NEAR(p[k].U, std::cos(105 * kDeg), 1e-9);
        EXPECT_NEAR(p[k].V, std::sin(105 * kDeg), 1e-9);
        EXPECT_NEAR(p[k].w, 0, 1e-12);
    }
    EXPECT_NEAR(p[2].x, -20, 1e-9);
    EXPECT_NEAR(p[2].U, std::cos(165 * kDeg), 1e-9);
    EXPECT_NEAR(p[4].y, 25.75, 1e-9);
    EXPECT_NEAR(p[4].V, 1, 1e-9);
    ASSERT_TRUE(d.LoadPseqName(QStringLiteral("rotor_profile")));
    EXPECT_TRUE(d.GetBoolProp(QStringLiteral("Visible")));
    EXPECT_TRUE(d.GetBoolProp(QStringLiteral("ConnectPoints")));
    EXPECT_EQ(d.GetDoubleProp(QStringLiteral("Amp")), 0);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(RabImportTest, LineFeedOnlyFileAndRereadReplaces)
{
    QFile f(fixture());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray lf = f.readAll().replace("\r\n", "\n");
    lf.prepend(QByteArray(250, ' ') + "\n");   // a file longer than 200 characters
    const QString path = writeFile(QStringLiteral("lf/rotor_profile.RAB"), lf);
    addCurve(QStringLiteral("rotor_profile"), 9);
    ASSERT_EQ(frmLoadRAB::LoadRab(path, 0, 0), 1);
    EXPECT_EQ(names(), QStringList{QStringLiteral("rotor_profile")});
    EXPECT_EQ(points(QStringLiteral("rotor_profile")).size(), 5u);
}

TEST_F(RabImportTest, LeadAndHandGiveHelixNormals)
{
    ASSERT_EQ(frmLoadRAB::LoadRab(fixture(), 200, 1), 1);
    const auto left = points(QStringLiteral("rotor_profile"));
    ASSERT_EQ(frmLoadRAB::LoadRab(fixture(), 200, 0), 1);
    const auto right = points(QStringLiteral("rotor_profile"));
    ASSERT_EQ(left.size(), right.size());
    for (size_t k = 0; k < left.size(); ++k) {
        EXPECT_NEAR(std::hypot(left[k].U, left[k].V, left[k].w), 1, 1e-9);
        EXPECT_NEAR(left[k].w, -right[k].w, 1e-9) << "the hands turn the flank opposite ways";
        EXPECT_EQ(left[k].x, right[k].x);
    }
    // A normal across the radius gets an axial part; the radial one of the last point none.
    EXPECT_GT(std::fabs(left[0].w), 0.1);
    EXPECT_NEAR(left[4].w, 0, 1e-9);
}

TEST_F(RabImportTest, EmptyProfileAndMalformedLines)
{
    // A file without point lines before "$IN" makes nothing, as every file without points.
    const QString before = snapshot();
    ASSERT_EQ(frmLoadRAB::LoadRab(writeLines(QStringLiteral("empty.rab"), {QStringLiteral("$IN 1"), QStringLiteral("1 2 3 4 5")}), 200, 1), 0);
    EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("No points found!"));
    EXPECT_EQ(snapshot(), before);

    const int updates = main.listUpdates;
    struct Case {
        QStringList lines;
        const char* reason;
    } cases[] = {
        {{QStringLiteral("1 12.5 30 45"), QStringLiteral("12.5 30")}, "Line 2 holds fewer than three values"},
        {{QStringLiteral("1 12.5 30 45"), QStringLiteral("1 12,5 30 45")}, "Line 2: \"12,5\" is written with a decimal comma"},
        {{QStringLiteral("1 12.5 30 45"), QStringLiteral("1 12.5 30 4e999")}, "Line 2: \"4e999\" is out of range"},
    };
    for (const Case& c : cases) {
        boxes.clear();
        EXPECT_EQ(frmLoadRAB::LoadRab(writeLines(QStringLiteral("empty.rab"), c.lines), 200, 1), 0);
        EXPECT_TRUE(boxes.lastPrompt().contains(QLatin1String(c.reason))) << boxes.lastPrompt().toStdString();
        EXPECT_EQ(snapshot(), before);
    }
    EXPECT_EQ(frmLoadRAB::LoadRab(workDir() + QStringLiteral("/none.rab"), 200, 1), 0);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(main.listUpdates, updates);
}

// Point lines as inspectors' files hold them: a decimal comma in each of the three values, values
// more (fields before the last three are the format's, and ignored) and fewer, a byte-order
// mark, every line end. What is refused says its line and value; what is read is checked.
TEST_F(RabImportTest, PointLinesTheReaderRefusesOrTakes)
{
    addCurve(QStringLiteral("KEEP"), 2);
    const QString before = snapshot();
    const struct {
        const char* what;
        const char* line;
        const char* told;   // empty: read
    } cases[] = {
        {"a decimal comma in A", "7 12,5 30 45", "Line 1: \"12,5\" is written with a decimal comma"},
        {"in B", "7 12.5 30,5 45", "Line 1: \"30,5\" is written with a decimal comma"},
        {"in C", "7 12.5 30 -4,5", "Line 1: \"-4,5\" is written with a decimal comma"},
        {"commas between the values", "12.5,30,45", "Line 1 holds fewer than three values"},
        {"two values", "12.5  30", "Line 1 holds fewer than three values"},
        {"letters", "7 12.5 thirty 45", "Line 1: \"thirty\" is not a number"},
        {"a point number and a name before", "P7 7 12.5 30 45", ""},
        {"tabs between", "12.5\t30\t45", ""},
    };
    for (const auto& c : cases) {
        for (const QByteArray& eol : {QByteArray("\r\n"), QByteArray("\n")}) {
            for (const bool mark : {false, true}) {
                SCOPED_TRACE(std::string(c.what) + " " + eol.toHex().toStdString() + (mark ? " with a mark" : ""));
                boxes.clear();
                const QByteArray text = (mark ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + c.line + eol + "$IN" + eol;
                const bool read = frmLoadRAB::LoadRab(writeFile(QStringLiteral("r.rab"), text), 0, 1) == 1;
                ASSERT_EQ(read, c.told[0] == '\0');
                if (!read) {
                    EXPECT_TRUE(boxes.lastPrompt().contains(QLatin1String(c.told))) << boxes.lastPrompt().toStdString();
                    EXPECT_EQ(snapshot(), before);
                    continue;
                }
                const auto p = points(QStringLiteral("r"));
                ASSERT_EQ(p.size(), 1u);
                EXPECT_NEAR(p[0].x, 6.25, 1e-9);
                EXPECT_NEAR(p[0].y, 12.5 * std::cos(30 * kDeg), 1e-9);
                d.DeletePseqName(QStringLiteral("r"));
            }
        }
    }
}

TEST_F(RabImportTest, DialogChoosesRefusesAndImports)
{
    frmLoadRAB dlg;
    EXPECT_FALSE(dlg.OKButton->isEnabled());
    EXPECT_TRUE(dlg.Option1[0]->isChecked());
    EXPECT_EQ(dlg.txtLead->text(), QStringLiteral("200"));

    chosenFiles = {fixture()};
    dlg.Command1->click();
    EXPECT_EQ(filters, QStringList{QStringLiteral("File RAB (*.RAB)|*.rab|Tutti file (*.*)|*.*")});
    EXPECT_TRUE(dlg.OKButton->isEnabled());
    EXPECT_EQ(dlg.labFileName->text(), fixture());
    dlg.Command1->click();                  // cancelled
    EXPECT_FALSE(dlg.OKButton->isEnabled());
    EXPECT_TRUE(dlg.labFileName->text().isEmpty());

    chosenFiles = {fixture()};
    dlg.Command1->click();
    dlg.txtLead->setText(QStringLiteral("zweihundert"));
    EXPECT_FALSE(dlg.OKButton_Click());
    EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("Invalid value!"));
    EXPECT_EQ(boxes.shown().back().style, platform::vbOKOnly);
    EXPECT_EQ(d.CountPSeq(), 0);

    dlg.txtLead->setText(QStringLiteral("200,0"));
    dlg.Option1[1]->setChecked(true);
    EXPECT_TRUE(dlg.OKButton_Click());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    const auto viaDialog = points(QStringLiteral("rotor_profile"));
    ASSERT_EQ(frmLoadRAB::LoadRab(fixture(), 200, 0), 1);
    EXPECT_EQ(points(QStringLiteral("rotor_profile")).front().w, viaDialog.front().w) << "right hand, lead 200";
}

} // namespace
