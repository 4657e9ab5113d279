// Reading controller lines and building scan commands, without a channel.
#include "VantrelLine.h"
#include "ZolvaneTest.h"

namespace {

struct VantrelLineCase {
    const char* what;
    const char* line;
    int protocol;
    vantrel::LineKind kind;
    double x, y, z, r;
};

class VantrelLineTest : public ZolvaneTest {};

TEST_F(VantrelLineTest, ControllerLinesAreReadStrictly)
{
    using K = vantrel::LineKind;
    const VantrelLineCase cases[] = {
        {"point without radius", "POINT 1.5,2,3", 0, K::Point, 1.5, 2, 3, 0},
        {"point with radius", "POINT 1,2,3,0.5", 0, K::Point, 1, 2, 3, 0.5},
        {"position with radius", "POS 1,2,3,4", 0, K::Pos, 1, 2, 3, 4},
        {"point on the diagonal is real", "POINT 5,5,5", 0, K::Point, 5, 5, 5, 0},
        {"empty report dropped", "POINT 0,0,0", 0, K::Other, 0, 0, 0, 0},
        {"comma decimals are not numbers", "POINT 1,5;2,3", 0, K::Other, 0, 0, 0, 0},
        {"two fields", "POINT 1,2", 0, K::Other, 0, 0, 0, 0},
        {"five fields", "POINT 1,2,3,4,5", 0, K::Other, 0, 0, 0, 0},
        {"not finite", "POINT 1,inf,3", 0, K::Other, 0, 0, 0, 0},
        {"letters in a field", "POS 1,2a,3", 0, K::Other, 0, 0, 0, 0},
        {"negative and exponent", "POINT -1.25,2e-3,-3", 0, K::Point, -1.25, 0.002, -3, 0},
        {"stream point any case", "x1.5Y2z3", 1, K::Point, 1.5, 2, 3, 0},
        {"stream point missing Z", "X1Y2", 1, K::Other, 0, 0, 0, 0},
        {"stream point bad value", "X1Ya2Z3", 1, K::Other, 0, 0, 0, 0},
        {"stream form ignored in protocol 0", "X1Y2Z3", 0, K::Other, 0, 0, 0, 0},
        {"end of transfer any case", "!eot", 1, K::Interrupt, 0, 0, 0, 0},
        {"interrupt with blanks", " !I ", 1, K::Interrupt, 0, 0, 0, 0},
        {"interrupt only in protocol 1", "!EOT", 0, K::Other, 0, 0, 0, 0},
        {"other reply", "READY", 0, K::Other, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto got = vantrel::ParseControllerLine(QString::fromLatin1(c.line), c.protocol);
        EXPECT_EQ(got.kind, c.kind);
        if (c.kind == K::Point || c.kind == K::Pos) {
            EXPECT_DOUBLE_EQ(got.x, c.x);
            EXPECT_DOUBLE_EQ(got.y, c.y);
            EXPECT_DOUBLE_EQ(got.z, c.z);
            EXPECT_DOUBLE_EQ(got.r, c.r);
        }
    }
}

TEST_F(VantrelLineTest, ScanStartBacksOffAndLinesUseDotUnderCommaLocale)
{
    useLocale(QStringLiteral("de_DE"));
    vantrel::ScanRequest q;
    q.startX = 10; q.i = 1;
    q.plane = 0;
    q.dirX = 10; q.dirY = 1.5;
    q.vel = 2.5; q.dens = 10;
    const QStringList lines = vantrel::BuildScanCommands(q, 2, 0.5);
    // back-off = diameter / 2 + pre-hit = 1.5 along (1, 0, 0)
    EXPECT_DOUBLE_EQ(q.startX, 11.5);
    EXPECT_DOUBLE_EQ(q.startY, 0);
    EXPECT_DOUBLE_EQ(q.startZ, 0);
    const QStringList expected = {
        QStringLiteral("SCAPAR 0.1,10,2.5"),
        QStringLiteral("SCADAT PLA,11.5,0,0,0,0,1,0"),
        QStringLiteral("SCASTA 11.5,0,0,0,1,0,0"),
        QStringLiteral("SCADIR 10,1.5,0,0,1,0,0"),
        QStringLiteral("SCASTO PNT,0,0,0,0,0,1,2,2"),
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(VantrelLineTest, ScanPlaneLineFollowsThePlaneIndex)
{
    const struct { int plane; const char* tail; } cases[] = {{1, ",1,0,0,0"}, {2, ",0,1,0,0"}, {3, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plane);
        vantrel::ScanRequest q;
        q.plane = c.plane;
        q.k = -1;
        const QStringList lines = vantrel::BuildScanCommands(q, 0, 0);
        if (c.tail) {
            ASSERT_EQ(lines.size(), 5);
            EXPECT_EQ(lines[1], QStringLiteral("SCADAT PLA,0,0,0") + QLatin1String(c.tail));
        } else {
            ASSERT_EQ(lines.size(), 4);
            EXPECT_FALSE(lines.join(u'|').contains(QLatin1String("SCADAT")));
        }
    }
}

TEST_F(VantrelLineTest, ProbeReplyPortNamesAndParity)
{
    double d = 0;
    EXPECT_TRUE(vantrel::ProbeDiameterFromReply(
        {QStringLiteral("PRBPIN 0,0,-100"), QStringLiteral("0,0,0"), QStringLiteral("0,0,0"), QStringLiteral("0,0,0"),
         QStringLiteral("3,-1")}, &d));
    EXPECT_DOUBLE_EQ(d, 3);
    EXPECT_FALSE(vantrel::ProbeDiameterFromReply({QStringLiteral("PRBPIN 0,0,-100"), QStringLiteral("OK")}, &d));

    const struct { const char* name; const char* device; } ports[] = {
        {"COM1", "/dev/ttyS0"}, {"COM10", "/dev/ttyS9"}, {"com12", "/dev/ttyS11"},
        {"/dev/pts/7", "/dev/pts/7"}, {"COM0", ""}, {"COMx", ""}, {"LPT1", ""}};
    for (const auto& p : ports)
        EXPECT_EQ(vantrel::SerialDeviceName(QString::fromLatin1(p.name)), QString::fromLatin1(p.device)) << p.name;

    QString letters;
    for (int p = 0; p <= 5; ++p) letters += vantrel::ParityLetter(p);
    EXPECT_EQ(letters, QStringLiteral("NOEMSN"));
}

} // namespace

// A negative diameter from the controller moved the scan start towards the surface: a reply
// whose diameter is not a finite number above 0 is refused and the diameter stays.
TEST_F(VantrelLineTest, AProbeDiameterNotAboveZeroIsRefused)
{
    for (const char* field : {"-3", "0", "nan", "inf", "-0"}) {
        double d = 7;
        EXPECT_FALSE(vantrel::ProbeDiameterFromReply({QStringLiteral("PRBPIN 0,0,-100"), QStringLiteral("0,0,0"),
                                                      QStringLiteral("0,0,0"), QStringLiteral("0,0,0"),
                                                      QString::fromLatin1(field) + QStringLiteral(",-1")},
                                                     &d))
            << field;
        EXPECT_EQ(d, 7) << field;
    }
}
