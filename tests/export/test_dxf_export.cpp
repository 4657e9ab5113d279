// The drawing export: the group-code lines compared byte for byte with texts written out by hand
// from the entity tables, every output read and audited by an independent library (ezdxf, system
// python3) and read back by the document's own DXF import.
#include "ZolvaneTest.h"
#include "../core/MainWindowStub.h"

#include "core/ProgramValues.h"
#include "document/CommonDialog.h"
#include "document/DxfReader.h"
#include "engine/DialogSupport.h"
#include "export/DxfExport.h"
#include "export/frmExportDXF.h"
#include "platform/msgbox/MsgBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QRadioButton>

#include <array>
#include <cmath>
#include <vector>

namespace {

class DxfExportTest : public ZolvaneTest {
protected:
    void SetUp() override
    {
        ZolvaneTest::SetUp();
        core::ResetProgramValues();
    }
    void TearDown() override
    {
        core::ResetProgramValues();
        ZolvaneTest::TearDown();
    }

    void addDxfCurve(const QString& name, const std::vector<std::array<double, 3>>& pts, bool visible = true)
    {
        main.draw.InitPSeq();
        for (const auto& p : pts)
            main.draw.LoadLine(p[0], p[1], p[2], 0, 0, 1, 0, 0, 0);
        main.draw.SetStringProp("EleType", "CRV");
        main.draw.SetBoolProp("Visible", visible);
        main.draw.SavePseq(name);
    }
    void addDxfShape(const QString& name, const QString& type, std::array<double, 3> at, std::array<double, 3> dir,
                     double diameter, bool visible = true)
    {
        main.draw.InitPSeq();
        main.draw.SetStringProp("EleType", type);
        main.draw.SetBoolProp("Visible", visible);
        const char* fields[] = {"X", "Y", "Z", "U", "V", "W"};
        for (int k = 0; k < 3; ++k) {
            main.draw.SetDoubleProp(fields[k], at[size_t(k)]);
            main.draw.SetDoubleProp(fields[k + 3], dir[size_t(k)]);
        }
        main.draw.SetDoubleProp("A", diameter);
        main.draw.SavePseq(name);
    }
    // Runs the export with a fresh counter; the text written, empty when no file.
    QByteArray exportDxfText(exports::DxfExportChoice choice, exports::DxfExportOutcome* outcome = nullptr,
                             const QString& file = QStringLiteral("out.dxf"))
    {
        const QString path = workDir() + "/" + file;
        QFile::remove(path);
        qint32 handle = exports::kDxfFirstHandle;
        exports::DxfExportOutcome local;
        QString why;
        EXPECT_TRUE(exports::ExportDxf(main.draw, path, choice, &handle, outcome ? outcome : &local, &why))
            << why.toStdString();
        return QFile::exists(path) ? readFile(path) : QByteArray();
    }
    static QByteArray dxfLines(std::initializer_list<const char*> lines)
    {
        QByteArray out;
        for (const char* l : lines)
            out += QByteArray(l) + "\r\n";
        return out;
    }

    MainWindowStub main;
    platform::MsgBoxRecorder boxes;
};

const QByteArray kDxfHead = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
const QByteArray kDxfTail = "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";

// What the independent reader sees in each file: per entity "TYPE handle" and its coordinates,
// after an audit that must find no error. One run of the reader for all files.
QStringList ezdxfDumps(const QStringList& paths)
{
    static const char* script = R"(import sys, ezdxf
for path in sys.argv[1:]:
  print("--")
  doc = ezdxf.readfile(path)
  auditor = doc.audit()
  if auditor.has_errors:
      print("AUDIT", [str(e.message) for e in auditor.errors])
  for e in doc.modelspace():
      t = e.dxftype()
      if t == "POINT":
          print(t, e.dxf.handle, "%.6f %.6f %.6f" % tuple(e.dxf.location))
      elif t == "POLYLINE":
          print(t, e.dxf.handle, " ".join("%.6f,%.6f" % (v.dxf.location[0], v.dxf.location[1]) for v in e.vertices)
                + (" closed" if e.is_closed else ""))
      elif t == "CIRCLE":
          print(t, e.dxf.handle, "%.6f %.6f r %.6f" % (e.dxf.center[0], e.dxf.center[1], e.dxf.radius))
      elif t == "LINE":
          print(t, e.dxf.handle, "%.6f %.6f %.6f %.6f" % (e.dxf.start[0], e.dxf.start[1], e.dxf.end[0], e.dxf.end[1]))
      else:
          print(t, e.dxf.handle)
)";
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), QString::fromLatin1(script)} + paths);
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return {QStringLiteral("FAILED ") + QString::fromLocal8Bit(python.readAllStandardError())};
    QStringList dumps = QString::fromLatin1(python.readAllStandardOutput()).split(QStringLiteral("--\n"), Qt::SkipEmptyParts);
    for (QString& d : dumps)
        d = d.trimmed();
    return dumps;
}

TEST_F(DxfExportTest, EntityLinesAsTheTablesGiveThemInEveryLocale)
{
    addDxfCurve("C1", {{1, 2, 3}, {-4.5, 0.0000004, 1e5}});
    addDxfCurve("ONE", {{7, 8, 9}});
    addDxfShape("CIR1", "CIR", {1, 2, 3}, {0, 0, 1}, 5);
    addDxfShape("HIDDEN", "CIR", {0, 0, 0}, {0, 0, 1}, 1, false);
    const QByteArray point2d = dxfLines({"  0", "POINT", "  5", "94", "  8", "0", " 10", "1.000000", " 20", "2.000000", " 30", "0.000000",
                                         "  0", "POINT", "  5", "95", "  8", "0", " 10", "-4.500000", " 20", "0.000000", " 30", "0.000000"});
    const QByteArray point3d = dxfLines({" 0", "POINT", " 5", "94", "  8", "0", " 10", "1.000000", " 20", "2.000000", " 30", "3.000000",
                                         " 0", "POINT", " 5", "95", "  8", "0", " 10", "-4.500000", " 20", "0.000000", " 30", "100000.000000"});
    const QByteArray onePolyline = dxfLines({" 0", "POLYLINE", " 5", "94", " 8", "0", " 66", "      1", " 10", "0.00", " 20", " 0.00", " 30", "0.00",
                                             "  0", "VERTEX", "  5", "95", "  8", "0", " 10", "8.000000", " 20", "9.000000", " 30", "0.000000",
                                             " 0", "SEQEND"});
    // in YZ the vertex (7, 8, 9) is (8, 9); after the SEQEND (which spends 96) the circle takes
    // 97 and its centre (1, 2, 3) is (2, 3)
    const QByteArray circleAfter = dxfLines({"  0", "CIRCLE", "  5", "97", "  8", "0", " 10", "2.000000", " 20", "3.000000", " 30", "0.000000",
                                             " 40", "2.500000"});
    struct Case {
        const char* shows;
        const char* current;
        int scope;
        bool points, plane2D, geometry;
        const char* plane;
        QByteArray body;
    } cases[] = {
        {"points in the work plane", "C1", 0, true, true, false, "XY", point2d},
        {"3D points whatever the type", "C1", 0, false, false, false, "XY", point3d},
        {"a one-point polyline, then the visible circle", "ONE", 0, false, true, true, "YZ", onePolyline + circleAfter},
    };
    for (const char* locale : {"C", "de_DE"}) {
        useLocale(QString::fromLatin1(locale));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(locale) + ": " + c.shows);
            main.draw.LoadPseqName(c.current);
            EXPECT_EQ(exportDxfText({c.scope, c.points, c.plane2D, c.geometry, QString::fromLatin1(c.plane)}).toStdString(),
                      (kDxfHead + c.body + kDxfTail).toStdString());
            EXPECT_EQ(main.draw.GetPSeqName(), c.current);
        }
    }
}

TEST_F(DxfExportTest, HandlesRunOnAndNothingToWriteLeavesTheFile)
{
    addDxfCurve("A", {{0, 0, 0}, {1, 0, 0}});
    addDxfCurve("EMPTY", {});
    addDxfCurve("B", {{2, 0, 0}});
    addDxfShape("L1", "LIN", {0, 0, 0}, {1, 0, 0}, 0);
    main.draw.LoadPseqName("L1");
    exports::DxfExportOutcome outcome;
    // geometry alone: current element a line, the line's first handle is 94
    QByteArray text = exportDxfText({0, true, true, true, "XY"}, &outcome);
    EXPECT_TRUE(outcome.currentNotCurve);
    EXPECT_TRUE(text.startsWith(kDxfHead + "  0\r\nLINE\r\n  5\r\n94\r\n")) << text.toStdString();

    // two curves as points then the line: 94, 95, 96 and the line 97; the empty curve writes nothing
    text = exportDxfText({2, true, true, true, "XY"}, &outcome);
    EXPECT_FALSE(outcome.currentNotCurve);
    EXPECT_EQ(outcome.entities, 4);
    QList<QByteArray> handles;
    const QList<QByteArray> lines = text.split('\n');
    for (int i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].trimmed() == "5")
            handles << lines[i + 1].trimmed();
    EXPECT_EQ(handles, (QList<QByteArray>{"94", "95", "96", "97"}));

    // polylines: A takes 94 (header), 95, 96 and spends 97 on SEQEND; B 98, 99, spends 9A; the line 9B
    text = exportDxfText({2, false, true, true, "XY"});
    EXPECT_TRUE(text.contains("  0\r\nLINE\r\n  5\r\n9B\r\n")) << text.toStdString();

    // nothing qualifies: an older file stays as it was
    main.draw.LoadPseqName("L1");
    const QString old = writeFile("old.dxf", "older drawing");
    qint32 handle = exports::kDxfFirstHandle;
    QString why;
    ASSERT_TRUE(exports::ExportDxf(main.draw, old, {0, true, true, false, "XY"}, &handle, &outcome, &why));
    EXPECT_FALSE(outcome.written);
    EXPECT_EQ(readFile(old), "older drawing");
    EXPECT_EQ(handle, exports::kDxfFirstHandle);
}

TEST_F(DxfExportTest, LineLengthComesFromItsPointsOrIsTen)
{
    struct Case {
        const char* shows;
        std::vector<std::array<double, 3>> fitted; // empty: no "_CRV" curve
        double half;
    } cases[] = {
        {"no curve: 10 long", {}, 5},
        {"first to last point of its curve, in 3D", {{0, 0, 0}, {9, 9, 9}, {3, 4, 12}}, 6.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        main.draw.DeletePseqName("LN_CRV");
        main.draw.DeletePseqName("LN");
        if (!c.fitted.empty())
            addDxfCurve("LN_CRV", c.fitted, false);
        const double s = std::sqrt(0.5);
        addDxfShape("LN", "LIN", {1, 2, 0}, {s, s, 0}, 0);
        main.draw.LoadPseqName("LN");
        const QByteArray text = exportDxfText({0, true, true, true, "XY"});
        const QByteArray want = dxfLines({" 10", exports::DxfNumber(1 + c.half * s).constData(), " 20",
                                          exports::DxfNumber(2 + c.half * s).constData(), " 30", "0.000000", " 11",
                                          exports::DxfNumber(1 - c.half * s).constData(), " 21",
                                          exports::DxfNumber(2 - c.half * s).constData(), " 31", "0.000000"});
        EXPECT_TRUE(text.contains(want)) << text.toStdString();
    }
    EXPECT_EQ(exports::DxfNumber(5 * std::sqrt(0.5)), "3.535534");
}

TEST_F(DxfExportTest, AnIndependentReaderAndTheImportReadEveryOutput)
{
    addDxfCurve("A", {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    addDxfCurve("B", {{10, 0, 0}}, false);
    addDxfShape("C", "CIR", {1, 2, 3}, {0, 0, 1}, 5);
    addDxfShape("L", "LIN", {0, 0, 0}, {1, 0, 0}, 0);
    main.draw.LoadPseqName("A");
    struct Case {
        const char* shows;
        exports::DxfExportChoice choice;
        QString dump;
    } cases[] = {
        {"points, two curves, geometry", {2, true, true, true, "XY"},
         "POINT 94 1.000000 2.000000 0.000000\nPOINT 95 4.000000 5.000000 0.000000\nPOINT 96 7.000000 8.000000 0.000000\n"
         "POINT 97 10.000000 0.000000 0.000000\nCIRCLE 98 1.000000 2.000000 r 2.500000\n"
         "LINE 99 5.000000 0.000000 -5.000000 0.000000"},
        {"polyline in YZ", {0, false, true, false, "YZ"}, "POLYLINE 94 2.000000,3.000000 5.000000,6.000000 8.000000,9.000000"},
        {"3D points", {1, true, false, false, "XY"},
         "POINT 94 1.000000 2.000000 3.000000\nPOINT 95 4.000000 5.000000 6.000000\nPOINT 96 7.000000 8.000000 9.000000"},
    };
    QStringList files, wanted;
    for (const Case& c : cases) {
        files << QStringLiteral("case%1.dxf").arg(files.size());
        exportDxfText(c.choice, nullptr, files.back());
        files.back() = workDir() + "/" + files.back();
        wanted << c.dump;
    }
    const QStringList dumps = ezdxfDumps(files);
    if (dumps.size() == 1 && dumps.front().contains("No module named 'ezdxf'"))
        GTEST_SKIP() << "python3-ezdxf is missing (scripts/install-deps.sh installs it)";
    EXPECT_EQ(dumps, wanted);

    // the polyline read back by the document's import
    exportDxfText({0, false, true, false, "XY"}, nullptr, "back.dxf");
    const document::DxfImportResult back = document::LoadDXF(workDir() + "/back.dxf");
    ASSERT_TRUE(back.ok) << back.error.toStdString();
    ASSERT_TRUE(main.draw.LoadPseqName("DXF_PLIN_1"));
    ASSERT_EQ(main.draw.CountLines(), 3);
    EXPECT_EQ(main.draw.GetValueFromLine(3, "x"), 7);
    EXPECT_EQ(main.draw.GetValueFromLine(3, "y"), 8);
}

// A closed curve is a closed polyline: the closing flag set and a repeated end point left out,
// whether the curve repeats its first point or not; an open curve stays open.
TEST_F(DxfExportTest, ClosedCurveIsAClosedPolyline)
{
    const std::vector<std::array<double, 3>> square = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    std::vector<std::array<double, 3>> repeated = square;
    repeated.push_back(square.front());
    QStringList files;
    for (const auto& pts : {square, repeated}) {
        const QString name = QStringLiteral("SQ%1").arg(files.size());
        addDxfCurve(name, pts);
        main.draw.LoadPseqName(name);
        main.draw.SetBoolProp("Closed", true);
        main.draw.SavePseq(name);
        main.draw.LoadPseqName(name);
        files << QStringLiteral("closed%1.dxf").arg(files.size());
        const QByteArray text = exportDxfText({0, false, true, false, "XY"}, nullptr, files.back());
        EXPECT_TRUE(text.contains(" 66\r\n      1\r\n 70\r\n     1\r\n")) << text.toStdString();
        EXPECT_EQ(text.count("VERTEX"), 4);
        files.back() = workDir() + "/" + files.back();
    }
    addDxfCurve("OPEN", square);
    main.draw.LoadPseqName("OPEN");
    files << workDir() + "/open.dxf";
    EXPECT_FALSE(exportDxfText({0, false, true, false, "XY"}, nullptr, "open.dxf").contains(" 70\r\n"));

    const QStringList dumps = ezdxfDumps(files);
    if (dumps.size() == 1 && dumps.front().contains("No module named 'ezdxf'"))
        GTEST_SKIP() << "python3-ezdxf is missing (scripts/install-deps.sh installs it)";
    const QString vertices = QStringLiteral("0.000000,0.000000 2.000000,0.000000 2.000000,2.000000 0.000000,2.000000");
    EXPECT_EQ(dumps, (QStringList{"POLYLINE 94 " + vertices + " closed", "POLYLINE 94 " + vertices + " closed",
                                  "POLYLINE 94 " + vertices}));
}

TEST_F(DxfExportTest, DialogRemembersItsChoicesAndTellsWhatHappened)
{
    addDxfShape("L", "LIN", {0, 0, 0}, {1, 0, 0}, 0);
    main.draw.LoadPseqName("L");
    engine::SaveDefaultsSetting("ExportDXF_Sel", "7");
    engine::SaveDefaultsSetting("ExportDXF_Points", "0");
    engine::SaveDefaultsSetting("ExportDXF_Plane2D", "0");
    document::FileDialogRecorder dialogs;
    {
        frmExportDXF dialog;
        EXPECT_EQ(dialog.Combo1->currentIndex(), 0);
        EXPECT_TRUE(dialog.Option2[1]->isChecked());
        EXPECT_TRUE(dialog.Option1[0]->isChecked()); // 3D takes points
        EXPECT_FALSE(dialog.Option1[1]->isEnabled());
        dialog.Option2[0]->click();
        EXPECT_TRUE(dialog.Option1[1]->isEnabled());
        dialog.Option1[1]->click();

        // not a curve and no geometry: told twice, no file
        dialog.chkExportGeom->setChecked(false);
        dialogs.queuePath(workDir() + "/d.dxf");
        EXPECT_FALSE(dialog.OKButton_Click());
        ASSERT_EQ(boxes.shown().size(), 2);
        EXPECT_EQ(boxes.shown().front().prompt, "Current element is not CRV! No CRV export will be exported");
        EXPECT_FALSE(QFile::exists(workDir() + "/d.dxf"));

        boxes.clear();
        dialog.chkExportGeom->setChecked(true);
        dialogs.queuePath(workDir() + "/none/d.dxf");
        EXPECT_FALSE(dialog.OKButton_Click());
        EXPECT_TRUE(boxes.lastPrompt().startsWith("Some error saving data!"));

        dialogs.queuePath(workDir() + "/d.dxf");
        EXPECT_TRUE(dialog.OKButton_Click());
        EXPECT_TRUE(readFile(workDir() + "/d.dxf").contains("LINE"));
    }
    EXPECT_EQ(engine::DefaultsSetting("ExportDXF_Points"), "0");
    EXPECT_EQ(engine::DefaultsSetting("ExportDXF_Plane2D"), "-1");
    frmExportDXF again;
    EXPECT_TRUE(again.Option1[1]->isChecked());
    EXPECT_TRUE(again.Option2[0]->isChecked());
}

} // namespace
