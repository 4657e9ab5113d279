// The ".CRV" document: writer and reader round trip, value forms, safe saving and the reader's
// tolerance of line ends, blank lines, other keys and older 8-bit texts.
#include "DocumentTestHost.h"
#include "document/DocumentFormat.h"
#include "document/DocumentReader.h"
#include "document/DocumentWriter.h"
#include "platform/msgbox/MsgBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace document;

namespace {

// Every element type with distinct values in every field the document keeps.
void fillDocument(plotwerk::Draw2D& d, DocumentHostStub& host)
{
    const QStringList types = {"CRV", "PNT", "LIN", "CIR", "DIM", "TXT"};
    for (int t = 0; t < types.size(); ++t) {
        d.InitPSeq();
        if (types[t] == QLatin1String("CRV"))
            for (int i = 0; i < 5; ++i)
                d.LoadLine(i + 0.123456, -i * 1.5, 1.0 / 3.0, 0.6, 0.8, 0, 0.00049, 0.02, -0.03);
        d.SetStringProp("EleType", types[t]);
        d.SetStringProp("Rif", t == 5 ? QStringLiteral("IMG:C:\\img\\a.1,5.bmp") : QStringLiteral("ref=%1").arg(t));
        d.SetStringProp("Rif1", QStringLiteral("Müller %1").arg(t));
        d.SetLongProp("Color", t == 3 ? -2147483643 : 255 * t);
        int k = 0;
        for (const char* p : kParameterNames)
            d.SetDoubleProp(p, (t + 1) * (k + 1) / 7.0 + (k == 2 ? 1e-20 : 0)), ++k;
        d.SetBoolProp("Visible", t % 2 == 0);
        d.SetBoolProp("ShowPoints", t % 3 == 0);
        d.SetBoolProp("ConnectPoints", true);
        d.SetBoolProp("ShowVectors", t == 1);
        d.SetBoolProp("Numbering", t == 2);
        d.SetIntProp("NumberingShowEach", 5 + t);
        d.SetBoolProp("Closed", t == 3);
        d.SetDoubleProp("Amp", 20);
        d.SetBoolProp("ShowTols", t == 4);
        d.SetBoolProp("UseGenTols", t != 4);
        d.SetDoubleProp("UT", 0.02);
        d.SetDoubleProp("LT", -0.02);
        d.SetBoolProp("ShowDev", t == 5);
        d.SetBoolProp("ConnectDev", t == 0);
        d.SetBoolProp("HighlightOut", t == 1);
        d.SavePseq(types[t] + QStringLiteral("_1.a"));
    }
    SavedView v;
    v.ID = "Front";
    v.WorkingPlane = "YZ";
    v.OffX = 12.5;
    v.OffY = -3.25;
    v.ZoomLevel = 0.2;
    v.ShowAxis = true;
    v.ShowGrid = true;
    v.AxisXOri = 1;
    v.AxisYOri = 2;
    v.AxisXDiv = 5;
    v.AxisYDiv = 2.5;
    v.YAmp = 3;
    d.LoadPseqName("CRV_1.a");
    v.ElementProps.push_back(*d.GetPSeq());
    v.ElementProps.back().clearPoints();
    v.ElementProps.back().EleType.clear();   // a record holds no type
    v.ElementProps.back().Color = -5;
    v.ElementProps.back().HighlightOut = true;
    host.views.ReplaceView(v);
    host.scale = 0.2;
    host.movX = 20;
    host.movY = 2.5;
    core::CurrentWorkPlane = "ZX";
    core::ShowGrid = true;
    core::AxisXDiv = 0.1;
    core::YAmp = 2;
    core::PartData = {"Blade 7", "DRW-1", "O 1,5", "P.2", "Jörg", "note = x", "Header"};
    core::DocumentDate = "12/01/24";
    core::DocumentTime = "10:15:00";
}

void expectSameElement(const plotwerk::PSeq& a, const plotwerk::PSeq& b)
{
    EXPECT_EQ(a.PSeqName, b.PSeqName);
    EXPECT_EQ(a.EleType, b.EleType);
    EXPECT_EQ(a.Rif, b.Rif);
    EXPECT_EQ(a.Rif1, b.Rif1);
    EXPECT_EQ(a.Color, b.Color);
    for (int k = 0; k < 15; ++k)
        EXPECT_NEAR(parameter(a, k), parameter(b, k), 1e-14 * std::fabs(parameter(b, k)))
            << a.PSeqName.toStdString() << " " << kParameterNames[k];
    EXPECT_EQ(a.Visible, b.Visible);
    EXPECT_EQ(a.ShowPoints, b.ShowPoints);
    EXPECT_EQ(a.ConnectPoints, b.ConnectPoints);
    EXPECT_EQ(a.ShowVectors, b.ShowVectors);
    EXPECT_EQ(a.Numbering, b.Numbering);
    EXPECT_EQ(a.NumberingShowEach, b.NumberingShowEach);
    EXPECT_EQ(a.Closed, b.Closed);
    EXPECT_EQ(a.Amp, b.Amp);
    EXPECT_EQ(a.ShowTols, b.ShowTols);
    EXPECT_EQ(a.UseGenTols, b.UseGenTols);
    EXPECT_EQ(a.UT, b.UT);
    EXPECT_EQ(a.LT, b.LT);
    EXPECT_EQ(a.ShowDev, b.ShowDev);
    EXPECT_EQ(a.ConnectDev, b.ConnectDev);
    EXPECT_EQ(a.HighlightOut, b.HighlightOut);
    ASSERT_EQ(a.Count(), b.Count());
    for (int i = 1; i <= a.Count(); ++i) {
        const plotwerk::Point &p = a.Item(i), &q = b.Item(i);
        for (auto [u, v] : {std::pair{p.x, q.x}, {p.y, q.y}, {p.z, q.z}, {p.U, q.U}, {p.V, q.V}, {p.w, q.w},
                            {p.d, q.d}, {p.UT, q.UT}, {p.LT, q.LT}})
            EXPECT_NEAR(u, v, 0.5e-5);
    }
}

class DocumentFileRoundTrip : public DocumentTest, public ::testing::WithParamInterface<const char*> {};

} // namespace

TEST_P(DocumentFileRoundTrip, EveryElementTypeViewAndGeneralValueComeBack)
{
    if (QString(GetParam()) != QLatin1String("C"))
        useLocale(GetParam());
    fillDocument(store(), host);
    std::vector<plotwerk::PSeq> written;
    for (int i = 1; i <= store().CountPSeq(); ++i) {
        store().LoadPseq(i);
        written.push_back(*store().GetPSeq());
    }
    const SavedView view = host.views.views.front();
    const QString path = workDir() + "/doc.crv";
    QString error;
    ASSERT_TRUE(FileSave(path, &error)) << error.toStdString();

    const QByteArray bytes = readFile(path);
    EXPECT_TRUE(bytes.startsWith("$GENERAL\r\nWPlane=ZX\r\nScaleFac=0.2\r\nDMovX=20\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nAxisXDiv=0.1\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nColour=-2147483643\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nColor=-5\r\nHighlightOut") == false);
    EXPECT_TRUE(bytes.contains("\r\nHighlightOut=1\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nY=0.285714285714286\r\n"));   // 2/7 to 15 digits
    EXPECT_TRUE(bytes.contains("\r\nZ=0.428571428571429\r\n"));
    EXPECT_TRUE(bytes.contains("    0.12346,    -0.00000,     0.33333") || bytes.contains("    0.12346,     0.00000,     0.33333"));
    EXPECT_TRUE(bytes.endsWith("$END POINTS\r\n"));
    EXPECT_FALSE(bytes.contains(",5,"));

    // Into a fresh document.
    for (int i = store().CountPSeq(); i >= 1; --i)
        store().DeletePseq(i);
    host.views.RemoveAllViews();
    core::ResetProgramValues();
    core::PartData = core::PartDataTexts();
    host.scale = 1;
    host.savedFName = workDir() + "/mine.crv";
    ASSERT_TRUE(LoadCRV(path, false, &error)) << error.toStdString();

    ASSERT_EQ(store().CountPSeq(), static_cast<int>(written.size()));
    for (int i = 1; i <= store().CountPSeq(); ++i) {
        store().LoadPseq(i);
        expectSameElement(*store().GetPSeq(), written[static_cast<size_t>(i - 1)]);
    }
    EXPECT_EQ(main.active, "TXT_1.a");
    ASSERT_EQ(host.views.views.size(), 1u);
    const SavedView& back = host.views.views.front();
    EXPECT_EQ(back.ID, view.ID);
    EXPECT_EQ(back.WorkingPlane, "YZ");
    EXPECT_EQ(back.OffY, -3.25);
    EXPECT_TRUE(back.ShowGrid);
    EXPECT_FALSE(back.AutoAxis);
    EXPECT_EQ(back.AxisYDiv, 2.5);
    ASSERT_EQ(back.ElementProps.size(), 1u);
    expectSameElement(back.ElementProps.front(), view.ElementProps.front());
    EXPECT_EQ(host.scale, 0.2);
    EXPECT_EQ(host.movY, 2.5);
    EXPECT_EQ(core::CurrentWorkPlane, "ZX");
    EXPECT_TRUE(core::ShowGrid);
    EXPECT_EQ(core::AxisXDiv, 0.1);
    EXPECT_EQ(core::YAmp, 2);
    EXPECT_EQ(core::PartData.Operator, QString::fromUtf8("Jörg"));
    EXPECT_EQ(core::PartData.Note, "note = x");
    EXPECT_EQ(core::PartData.Header, "Header");
    EXPECT_EQ(core::DocumentTime, "10:15:00");
    EXPECT_EQ(host.planesShown.last(), "ZX");
    // Reading a file does not make it the document's path: the title keeps naming the path.
    EXPECT_EQ(host.savedFName, workDir() + "/mine.crv");
    EXPECT_EQ(host.captions.last(), host.savedFName);
}

INSTANTIATE_TEST_SUITE_P(Locales, DocumentFileRoundTrip, ::testing::Values("C", "de_DE"));

TEST_F(DocumentTest, KeepPartDataKeepsTheTextsButTakesDateAndTime)
{
    fillDocument(store(), host);
    const QString path = workDir() + "/doc.crv";
    ASSERT_TRUE(FileSave(path));
    core::PartData = {"mine", "", "", "", "", "", "my header"};
    core::DocumentDate.clear();
    ASSERT_TRUE(LoadCRV(path, true));
    EXPECT_EQ(core::PartData.PartName, "mine");
    EXPECT_EQ(core::PartData.Header, "my header");
    EXPECT_EQ(core::DocumentDate, "12/01/24");
}

TEST_F(DocumentTest, AFailedSaveLeavesTheOldFileWhole)
{
    addCurve("A", 3);
    const QString path = workDir() + "/doc.crv";
    ASSERT_TRUE(FileSave(path));
    const QByteArray old = readFile(path);
    addCurve("B", 200000);

    // A write that fails half way: the file size limit holds for every user.
    struct rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString error;
    const bool ok = FileSave(path, &error);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readFile(path), old);

    if (geteuid() != 0) {   // a read-only folder stops only other users than root
        ASSERT_TRUE(QFile::setPermissions(workDir(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        EXPECT_FALSE(FileSave(path));
        QFile::setPermissions(workDir(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_EQ(readFile(path), old);
    }
}

// The progress callback of a save and of an open: it hears rising shares up to the whole, and
// answered "stop" at any call it leaves the old file whole and the document as it was.
TEST_F(DocumentTest, ASaveOrOpenStoppedThroughItsProgressChangesNothing)
{
    addCurve("A", 3);
    const QString path = workDir() + "/doc.crv";
    ASSERT_TRUE(FileSave(path));
    const QByteArray old = readFile(path);
    addCurve("B", 150000);
    addCurve("C", 2);
    const QString big = workDir() + "/big.crv";
    std::vector<double> shares;
    auto listen = [&shares](double share) { shares.push_back(share); return true; };
    ASSERT_TRUE(FileSave(big, nullptr, listen));
    ASSERT_GE(shares.size(), 2u);
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
    EXPECT_EQ(shares.back(), 1.0);

    for (size_t stopAt : {size_t{0}, size_t{1}, shares.size() - 1}) {
        size_t calls = 0;
        QString error;
        EXPECT_FALSE(FileSave(path, &error, [&](double) { return calls++ < stopAt; })) << stopAt;
        EXPECT_EQ(error, "Saving cancelled.");
        EXPECT_EQ(readFile(path), old) << stopAt;
        EXPECT_EQ(store().GetPSeqName(), "C") << "the last element is current, as after a save";
    }

    shares.clear();
    DocumentContent whole;
    ASSERT_TRUE(ReadDocument(big, whole, nullptr, listen));
    ASSERT_GE(shares.size(), 2u);
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
    EXPECT_GT(shares.front(), 0.0);
    EXPECT_LT(shares.back(), 1.0);
    ASSERT_EQ(whole.elements.size(), 3u);
    EXPECT_EQ(whole.elements[1].Count(), 150000);

    // Stopped, the open changes nothing of the document.
    for (int i = store().CountPSeq(); i >= 1; --i)
        store().DeletePseq(i);
    addCurve("Old", 4);
    core::YAmp = 1.5;
    for (size_t stopAt : {size_t{0}, shares.size() - 1}) {
        size_t calls = 0;
        DocumentContent part;
        QString error;
        EXPECT_FALSE(ReadDocument(big, part, &error, [&](double) { return calls++ < stopAt; })) << stopAt;
        EXPECT_EQ(error, "Opening cancelled.");
        EXPECT_EQ(names(), QStringList{"Old"});
        EXPECT_EQ(core::YAmp, 1.5);
    }
}

TEST_F(DocumentTest, ATextWithALineBreakIsRefusedAndCannotFakeAMarker)
{
    addCurve("A", 2);
    const QString path = workDir() + "/doc.crv";
    ASSERT_TRUE(FileSave(path));
    const QByteArray old = readFile(path);
    store().LoadPseqName("A");
    store().SetStringProp("Rif", "x\r\n$END POINTS");
    QString error;
    EXPECT_FALSE(FileSave(path, &error));
    EXPECT_TRUE(error.contains("A")) << error.toStdString();
    EXPECT_EQ(readFile(path), old);
    store().SetStringProp("Rif", "");
    core::PartData.Note = "a\nb";
    EXPECT_FALSE(FileSave(path));
}

TEST_F(DocumentTest, PartDataInThePathNamesAFileInTheChosenFolder)
{
    addCurve("A", 2);
    core::PartData.PartName = "../../escape";
    const QString path = workDir() + "/$W1$.crv";
    ASSERT_TRUE(FileSave(path));
    const QFileInfo written(ExpandedDocumentPath(path));
    EXPECT_EQ(written.absolutePath(), QFileInfo(workDir()).absoluteFilePath());
    EXPECT_TRUE(written.exists());
    EXPECT_TRUE(written.fileName().endsWith("escape.crv"));
    EXPECT_FALSE(QFile::exists(QDir(workDir()).absoluteFilePath("../../escape.crv")));
}

namespace {
const QByteArray kSmall = "$GENERAL\r\nWPlane=YZ\r\nPartName = Blade = 1 \r\nwplane=ZX\r\nYAmp=3\r\n$END GENERAL\r\n"
                          "$POINT SETTINGS\r\nName=A.b\r\nEleType=CRV\r\nVisible=True\r\nColour=7\r\nX=1E-16\r\n"
                          "$START POINTS\r\n1.5, 2, 0, 0, 0, 1, 0, 0, 2\r\n 1, 2, 3, 4, 5, 6, 7, 8, 9\r\n$END POINTS\r\n";
}

TEST_F(DocumentTest, ReaderTakesOtherLineEndsBlankLinesAndKeysItDoesNotKnow)
{
    for (const QByteArray& lineEnd : {QByteArray("\r\n"), QByteArray("\n"), QByteArray("\r")}) {
        QByteArray text = kSmall;
        text.replace("\r\n", lineEnd);
        text += lineEnd + lineEnd;   // blank lines after the last block
        const QString path = writeFile("small.crv", text);
        QString error;
        ASSERT_TRUE(LoadCRV(path, false, &error)) << error.toStdString();
        EXPECT_EQ(core::CurrentWorkPlane, "YZ");      // keys are case-sensitive
        EXPECT_EQ(core::PartData.PartName, "Blade = 1");
        EXPECT_EQ(core::YAmp, 3);
        ASSERT_TRUE(store().LoadPseqName("A.b"));
        EXPECT_TRUE(store().GetBoolProp("Visible"));
        EXPECT_EQ(store().GetLongProp("Color"), 7);
        EXPECT_EQ(store().GetDoubleProp("X"), 1e-16);
        ASSERT_EQ(store().CountLines(), 2);
        double v[9];
        store().GetLine(1, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
        EXPECT_EQ(v[0], 1.5);
        EXPECT_EQ(v[8], 2);
        store().GetLine(2, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
        EXPECT_EQ(v[8], 9);
    }
    EXPECT_EQ(store().CountPSeq(), 1);   // loaded again: replaced, not doubled
}

TEST_F(DocumentTest, ALatinOneFileOfAnOlderSystemKeepsItsTexts)
{
    QByteArray text = kSmall;
    text.replace("Blade = 1", "M\xfcller");
    const QString path = writeFile("latin1.crv", text);
    ASSERT_TRUE(LoadCRV(path, false));
    EXPECT_EQ(core::PartData.PartName, QString::fromUtf8("Müller"));
}

TEST_F(DocumentTest, AFileThatFailsToReadChangesNothing)
{
    const struct {
        const char* what;
        QByteArray from, to;
    } cases[] = {
        {"no end of the general block", "$END GENERAL\r\n", ""},
        {"a real that is no number", "YAmp=3", "YAmp=3,5"},
        {"a boolean that is no number", "Visible=True", "Visible=yes"},
        {"an empty row", "1.5, 2, 0, 0, 0, 1, 0, 0, 2\r\n", "\r\n"},
        // Nine values a row, each one number; each key once in its block.
        {"a row of three values", "1.5, 2, 0, 0, 0, 1, 0, 0, 2", "1.5, 2.5, 3.5"},
        {"a row of ten values", "1, 2, 3, 4, 5, 6, 7, 8, 9", "1, 2, 3, 4, 5, 6, 7, 8, 9, 10"},
        {"a decimal comma in a row of nine", "1.5, 2, 0, 0, 0, 1, 0, 0, 2", "1,5, 2, 0, 0, 1, 0, 0, 2"},
        {"a decimal comma in a row of ten", "1.5, 2, 0, 0, 0, 1, 0, 0, 2", "1,5, 2, 0, 0, 0, 1, 0, 0, 2"},
        {"a doubled sign", "1.5, 2, 0", "+-1.5, 2, 0"},
        {"a key given twice", "Colour=7", "Colour=7\r\nColour=8"},
        {"a name given twice", "Name=A.b\r\n", "Name=A.b\r\nName=C\r\n"},
        {"a general key given twice", "YAmp=3", "YAmp=3\r\nYAmp=4"},
        {"no end of the points", "$END POINTS\r\n", ""},
        {"no name", "Name=A.b\r\n", ""},
        {"a colour out of range", "Colour=7", "Colour=4294967295"},
    };
    addCurve("Old", 3);
    core::YAmp = 1.5;
    for (const auto& c : cases) {
        QByteArray text = kSmall;
        text.replace(c.from, c.to);
        const QString path = writeFile("bad.crv", text);
        QString error;
        EXPECT_FALSE(LoadCRV(path, false, &error)) << c.what;
        EXPECT_TRUE(error.startsWith(path + ": ")) << c.what << ": " << error.toStdString();
        EXPECT_EQ(names(), QStringList{"Old"}) << c.what;
        EXPECT_EQ(core::YAmp, 1.5) << c.what;
        EXPECT_EQ(core::CurrentWorkPlane, "XY") << c.what;
    }
    EXPECT_FALSE(LoadCRV(workDir() + "/missing.crv", false));
}

TEST_F(DocumentTest, LoadingMergesByNameAndAViewOfTheSameNameIsReplaced)
{
    addCurve("A", 1);
    addCurve("B", 1);
    SavedView v;
    v.ID = "front";
    v.YAmp = 9;
    host.views.ReplaceView(v);
    const QByteArray text = "$GENERAL\r\n$VIEW\r\nViewName=Front\r\nViewYAmp=2\r\nObjectName=A\r\nColor=3\r\n"
                            "NumberingShowEach=5\r\nVisible=1\r\n$ObjectPropsEnd\r\n$END VIEW\r\n$END GENERAL\r\n"
                            "$POINT SETTINGS\r\nName=A\r\n$START POINTS\r\n$END POINTS\r\n";
    ASSERT_TRUE(LoadCRV(writeFile("m.crv", text), false));
    EXPECT_EQ(names(), (QStringList{"B", "A"}));
    store().LoadPseqName("A");
    EXPECT_EQ(store().CountLines(), 0);
    EXPECT_FALSE(store().GetBoolProp("Visible"));   // absent key: a new element's value
    ASSERT_EQ(host.views.views.size(), 1u);
    EXPECT_EQ(host.views.views[0].YAmp, 2);
    ASSERT_EQ(host.views.views[0].ElementProps.size(), 1u);
    EXPECT_EQ(host.views.views[0].ElementProps[0].Color, 3);
    EXPECT_EQ(host.views.views[0].ElementProps[0].NumberingShowEach, 5);
    EXPECT_TRUE(host.views.views[0].ElementProps[0].Visible);

    const QString empty = writeFile("e.crv", "$GENERAL\r\n$END GENERAL\r\n");
    ASSERT_TRUE(LoadCRV(empty, false));
    EXPECT_EQ(main.active, "");
}

// "nan" and "inf" in the settings, a view and an element's properties: the document opens, each
// such value takes its default, one message names them by line, and a save writes them finite.
TEST_F(DocumentTest, ValuesThatAreNotFiniteOpenAsDefaultsNamedInOneMessage)
{
    QByteArray text = kSmall;
    text.replace("YAmp=3\r\n", "YAmp=inf\r\nScaleFac=nan\r\nAxisXDiv=-INF\r\n"
                               "$VIEW\r\nViewName=v\r\nViewYAmp=nan\r\nObjectName=A.b\r\nUT=inf\r\nAmp=2\r\n"
                               "$ObjectPropsEnd\r\n$END VIEW\r\n");
    text.replace("X=1E-16\r\n", "X=nan\r\nAmp=Infinity\r\nUT=0.02\r\n");
    const QString path = writeFile("notfinite.crv", text);
    host.scale = 3;
    core::YAmp = 5;
    core::AxisXDiv = 3;
    platform::MsgBoxRecorder boxes;
    QString error;
    ASSERT_TRUE(LoadCRV(path, false, &error)) << error.toStdString();
    EXPECT_EQ(core::YAmp, 1);
    EXPECT_EQ(host.scale, 1);
    EXPECT_EQ(core::AxisXDiv, 10);
    ASSERT_TRUE(store().LoadPseqName("A.b"));
    EXPECT_EQ(store().GetDoubleProp("X"), 0);
    EXPECT_EQ(store().GetDoubleProp("Amp"), 0);   // not finite
    EXPECT_EQ(store().GetDoubleProp("UT"), 0.02);
    const SavedView view = host.views.ViewAt(1);
    EXPECT_EQ(view.YAmp, 0);
    ASSERT_EQ(view.ElementProps.size(), 1u);
    EXPECT_EQ(view.ElementProps[0].UT, 0);
    EXPECT_EQ(view.ElementProps[0].Amp, 2);

    ASSERT_EQ(boxes.shown().size(), 1);
    const QString note = boxes.lastPrompt();
    for (const char* where : {"line 5: YAmp", "line 6: ScaleFac", "line 7: AxisXDiv", "line 10: view v, ViewYAmp",
                              "line 12: view record A.b, UT", "line 22: element A.b, X",
                              "line 23: element A.b, Amp"})
        EXPECT_TRUE(note.contains(where)) << where << "\n" << note.toStdString();

    // Saved back: every value finite, the file reads without a message.
    const QString saved = workDir() + "/saved.crv";
    ASSERT_TRUE(FileSave(saved));
    const QByteArray written = readFile(saved).toLower();
    EXPECT_FALSE(written.contains("nan"));
    EXPECT_FALSE(written.contains("inf"));
    DocumentContent again;
    ASSERT_TRUE(ReadDocument(saved, again));
    EXPECT_TRUE(again.notFinite.isEmpty());
}

TEST_F(DocumentTest, ASaveRefusesAValueThatIsNotFiniteAndKeepsTheOldFile)
{
    addCurve("A", 2);
    const QString path = workDir() + "/doc.crv";
    ASSERT_TRUE(FileSave(path));
    const QByteArray old = readFile(path);
    const struct {
        const char* what;
        std::function<void()> spoil, mend;
    } cases[] = {
        {"ScaleFac", [&] { host.scale = std::numeric_limits<double>::infinity(); }, [&] { host.scale = 1; }},
        {"YAmp", [] { core::YAmp = std::nan(""); }, [] { core::YAmp = 1; }},
        {"X of the element A", [&] { store().LoadPseqName("A"); store().SetDoubleProp("X", std::nan("")); store().SavePseq("A"); },
         [&] { store().LoadPseqName("A"); store().SetDoubleProp("X", 0); store().SavePseq("A"); }},
        {"Point 2 of the element A",
         [&] { addCurve("A", 2); store().LoadPseqName("A"); store().SetLine(2, 1, HUGE_VAL, 0, 0, 0, 1, 0, 0.02, -0.02); store().SavePseq("A"); },
         [&] { addCurve("A", 2); }},
    };
    for (const auto& c : cases) {
        c.spoil();
        QString error;
        EXPECT_FALSE(FileSave(path, &error)) << c.what;
        EXPECT_TRUE(error.contains(c.what)) << error.toStdString();
        EXPECT_EQ(readFile(path), old) << c.what;
        c.mend();
    }
    EXPECT_TRUE(FileSave(path));
}
