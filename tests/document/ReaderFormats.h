#pragma once
// Every reader of the system's text files behind one face, for tests that run one rule over all
// of them: each writes its own format from rows of three values (texts, so that a test writes a
// value as it likes, or a row with a value more, fewer, or its first letter twice or missing)
// and reads the file back, telling what it made or why it did not. A test writes the same bad
// line in every format and looks at what each reader does with it.
#include "SpecialImportTest.h"

#include "document/DocumentReader.h"
#include "document/DocumentWriter.h"
#include "document/DxfPointsReader.h"
#include "document/DxfReader.h"
#include "document/KestrinMeaReader.h"
#include "document/PivoraScanReader.h"
#include "document/PrfProfileReader.h"
#include "document/TravexReader.h"
#include "document/XyOnlyReader.h"
#include "document/AsciiPointGrid.h"
#include "document/frmLoadAscii.h"
#include "document/frmLoadRAB.h"
#include "document/frmLoadXMLDimExp.h"
#include "document/modSpecialImport.h"
#include "engine/EngineReport.h"
#include "measuring/probe/ProbeConfiguration.h"
#include "rotor/clsSCRCOMP.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace readerformats {

// What a row carries besides its three values.
enum class Shape {
    Plain,
    OneMore,      // a value more than the format's row holds
    OneFewer,     // a value fewer
    FirstTwice,   // its first value's letter, key or group given twice
    FirstMissing, // its first value's letter, key or group left out
};

struct Row {
    QString x, y, z;
    Shape shape = Shape::Plain;
};

using Point3 = std::array<double, 3>;

// Lines of one reader as a test writes them, and what the reader does with them.
struct LineCase {
    const char* what;
    QStringList lines;
    const char* told;   // in the failure; empty: read
    std::vector<Point3> kept;
};

struct Outcome {
    bool read = false;          // the reader made something
    QString told;               // every message, note and reason it gave, one a line
    std::vector<Point3> points; // what it made: the points of the new elements, or the record's
};

struct ReaderFormat {
    const char* name;
    const char* file;       // the name the file is written under
    bool fillsDocument;     // the reader makes elements of the document (else it fills a record)
    // The lines of the file for these rows; `at` gets the line (from 1) of each row's first value.
    std::function<QStringList(const std::vector<Row>& rows, std::vector<qint64>& at)> lines;
    std::function<Outcome(const QString& path)> read;
};

// Four points on a circle of radius 50 about the origin, the third value 50: every format
// reads them (a milling path as the end points of arcs of radius 50).
inline std::vector<Row> SampleRows()
{
    return {{"50", "0", "50"}, {"0", "50", "50"}, {"-50", "0", "50"}, {"0", "-50", "50"}};
}

// The coordinate groups 10, 20 and 30 of a DXF entity for a row, in its shape: the 10 twice or
// left out, the 30 twice (a value more) or left out (a value fewer).
inline void AddDxfCoordinates(QStringList& lines, const Row& r)
{
    const QString v[3] = {r.x, r.y, r.z};
    for (int k = 0; k < 3; ++k) {
        if ((k == 0 && r.shape == Shape::FirstMissing) || (k == 2 && r.shape == Shape::OneFewer))
            continue;
        const int times = (k == 0 && r.shape == Shape::FirstTwice) || (k == 2 && r.shape == Shape::OneMore) ? 2 : 1;
        for (int t = 0; t < times; ++t)
            lines << QString::number(10 * (k + 1)) << v[k];
    }
}

} // namespace readerformats

class ReaderFormatsTest : public SpecialImportTest {
protected:
    using Row = readerformats::Row;
    using Shape = readerformats::Shape;
    using Outcome = readerformats::Outcome;
    using ReaderFormat = readerformats::ReaderFormat;

    void TearDown() override
    {
        core::MacroRunningFlag = false;
        core::MacroAbortFlag = false;
        SpecialImportTest::TearDown();
    }

    // The file of these rows in the format: its lines each followed by `eol` (the last one too
    // unless `lastEnded` is false), a UTF-8 byte-order mark first when `mark`.
    QString write(const ReaderFormat& f, const std::vector<Row>& rows, std::vector<qint64>& at,
                  const QByteArray& eol = "\r\n", bool mark = false, bool lastEnded = true)
    {
        return writeFile(QLatin1String(f.file), bytes(f, rows, at, eol, mark, lastEnded));
    }
    QByteArray bytes(const ReaderFormat& f, const std::vector<Row>& rows, std::vector<qint64>& at,
                     const QByteArray& eol = "\r\n", bool mark = false, bool lastEnded = true)
    {
        at.clear();
        const QStringList lines = f.lines(rows, at);
        QByteArray text = mark ? QByteArray("\xEF\xBB\xBF") : QByteArray();
        for (qsizetype i = 0; i < lines.size(); ++i)
            text += lines[i].toUtf8() + (i + 1 < lines.size() || lastEnded ? eol : QByteArray());
        return text;
    }

    // The points of the elements that are new since `before` (names), in store order.
    std::vector<readerformats::Point3> newPoints(const QStringList& before)
    {
        std::vector<readerformats::Point3> out;
        for (const QString& n : names())
            if (!before.contains(n))
                for (const plotwerk::Point& p : points(n))
                    out.push_back({p.x, p.y, p.z});
        return out;
    }

    // Runs `read` with the message boxes recorded: what it made of the store, and everything
    // it said (boxes, the run's failure, the reason it returned).
    Outcome inStore(const std::function<bool(QString& reason)>& read)
    {
        const QStringList before = names();
        boxes.clear();
        engine::ClearLastFailure();
        QString reason;
        Outcome o;
        o.read = read(reason);
        for (const platform::MsgBoxRequest& r : boxes.shown())
            o.told += r.prompt + QLatin1Char('\n');
        o.told += engine::LastFailure() + QLatin1Char('\n') + reason;
        o.points = newPoints(before);
        return o;
    }

    static QString valuesOf(const Row& r, const QString& separator)
    {
        QStringList v{r.x, r.y, r.z};
        if (r.shape == Shape::OneMore)
            v << QStringLiteral("7");
        if (r.shape == Shape::OneFewer)
            v.removeLast();
        return v.join(separator);
    }

    // Each letter with its value, blank-separated: "X 50 Y 0 Z 50".
    static QString lettered(const Row& r, const char* letters, const QString& between = QStringLiteral(" "))
    {
        const QString v[3] = {r.x, r.y, r.z};
        QStringList words;
        for (int k = 0; k < 3; ++k) {
            if (k == 0 && r.shape == Shape::FirstMissing)
                continue;
            words << QLatin1Char(letters[k]) + between + v[k];
            if (k == 0 && r.shape == Shape::FirstTwice)
                words << QLatin1Char(letters[k]) + between + v[k];
        }
        if (r.shape == Shape::OneMore)
            words << QLatin1Char(letters[2]) + between + QStringLiteral("7");
        if (r.shape == Shape::OneFewer)
            words.removeLast();
        return words.join(QLatin1Char(' '));
    }

    std::vector<ReaderFormat> formats();

    // Each case written with each line end, with and without a byte-order mark, read by `read`,
    // which gives the name of the element it made (empty: refused). A refusal names `told` and
    // leaves the document as `before`; a read keeps the case's points.
    using LineCase = readerformats::LineCase;
    template <typename Read>
    void readEveryWay(const std::vector<LineCase>& cases, const std::vector<QByteArray>& ends, const QString& before,
                      const Read& read)
    {
        for (const LineCase& c : cases) {
            for (const QByteArray& eol : ends) {
                for (const bool mark : {false, true}) {
                    SCOPED_TRACE(std::string(c.what) + " " + eol.toHex().toStdString() + (mark ? " with a mark" : ""));
                    boxes.clear();
                    QByteArray text = mark ? QByteArray("\xEF\xBB\xBF") : QByteArray();
                    for (const QString& l : c.lines)
                        text += l.toLatin1() + eol;
                    const QString name = read(text, c);
                    ASSERT_EQ(name.isEmpty(), c.told[0] != '\0');
                    if (name.isEmpty()) {
                        ASSERT_FALSE(boxes.shown().isEmpty());
                        EXPECT_TRUE(boxes.lastPrompt().contains(QLatin1String(c.told))) << boxes.lastPrompt().toStdString();
                        EXPECT_EQ(snapshot(), before);
                        continue;
                    }
                    const auto p = points(name);
                    ASSERT_EQ(p.size(), c.kept.size());
                    for (size_t k = 0; k < c.kept.size(); ++k)
                        EXPECT_EQ((readerformats::Point3{p[k].x, p[k].y, p[k].z}), c.kept[k]);
                    d.DeletePseqName(name);
                }
            }
        }
    }
};

// The readers, in the order of their menus, then the files of the program's own records.
inline std::vector<readerformats::ReaderFormat> ReaderFormatsTest::formats()
{
    using readerformats::Point3;
    // x, y, z and the format's further values; a value more or fewer as the row's shape says.
    const auto values = [](const Row& r, QStringList tail, const QString& separator) {
        QStringList v{r.x, r.y, r.z};
        v += tail;
        if (r.shape == Shape::OneMore)
            v << QStringLiteral("7");
        if (r.shape == Shape::OneFewer)
            v.removeLast();
        return v.join(separator);
    };
    // The rows one a line after `head`, then `tail`.
    const auto rowLines = [](const QStringList& head, const std::vector<Row>& rows, std::vector<qint64>& at,
                             const std::function<QString(const Row&)>& row, const QStringList& tail) {
        QStringList lines = head;
        for (const Row& r : rows) {
            lines << row(r);
            at.push_back(lines.size());
        }
        return lines + tail;
    };
    const QString cx = QStringLiteral("CX   MM").leftJustified(21) + QStringLiteral("1").leftJustified(15) + QStringLiteral(" X");
    const QString cz = QStringLiteral("CZ   MM").leftJustified(21) + QStringLiteral("1").leftJustified(15);
    return {
        {"document", "doc.crv", true,
         [=](const std::vector<Row>& rows, std::vector<qint64>& at) {
             return rowLines({"$GENERAL", "$END GENERAL", "$POINT SETTINGS", "Name=P", "EleType=CRV", "$START POINTS"}, rows,
                             at, [&](const Row& r) { return values(r, {"0", "0", "1", "0", "0", "0"}, ", "); },
                             {"$END POINTS"});
         },
         [this](const QString& path) {
             return inStore([&](QString& reason) { return document::LoadCRV(path, false, &reason); });
         }},
        {"Travex", "t.dat", true,
         [=](const std::vector<Row>& rows, std::vector<qint64>& at) {
             return rowLines({"$ELE (NAM=P,TYP=APT, FLD=(X,Y,Z))"}, rows, at,
                             [&](const Row& r) { return values(r, {}, ", "); }, {"$END"});
         },
         [this](const QString& path) {
             return inStore([&](QString& reason) { return document::LoadTVX(path, &reason); });
         }},
        {"Kestrin", "k.mea", true,
         [](const std::vector<Row>& rows, std::vector<qint64>& at) {
             QStringList lines{"KESTRIN SCAN"};
             for (const Row& r : rows) {
                 at.push_back(lines.size() + 1);
                 const QString v[3] = {r.x, r.y, r.z};
                 for (int k = 0; k < 3; ++k) {
                     if (k == 0 && r.shape == Shape::FirstMissing)
                         continue;
                     if (k == 2 && r.shape == Shape::OneFewer)
                         continue;
                     const QString line = QString(QLatin1Char("XYZ"[k])) + QLatin1Char(' ') + v[k] +
                                          (k == 2 && r.shape == Shape::OneMore ? QStringLiteral(" 7") : QString());
                     lines << line;
                     if (k == 0 && r.shape == Shape::FirstTwice)
                         lines << line;
                 }
             }
             return lines;
         },
         [this](const QString& path) {
             return inStore([&](QString&) { return document::LoadKestrinMEA(path) > 0; });
         }},
        {"PRF", "p.prf", true,
         [=](const std::vector<Row>& rows, std::vector<qint64>& at) {
             return rowLines({"PRF profile", cx, cz, "SPACING CX 1", "EOR"}, rows, at,
                             [](const Row& r) {
                                 return r.shape == Shape::OneMore ? r.x + QStringLiteral(" 7")
                                        : r.shape == Shape::OneFewer ? QString()
                                                                      : r.x;
                             },
                             {"EOR", "EOF"});
         },
         [this](const QString& path) {
             return inStore([&](QString&) { return document::LoadPFR(path, 0); });
         }},
        {"Pivora", "s.xyz", true,
         [=](const std::vector<Row>& rows, std::vector<qint64>& at) {
             return rowLines({}, rows, at, [](const Row& r) { return lettered(r, "XYZ", QString()); }, {"!I"});
         },
         [this](const QString& path) {
             return inStore([&](QString&) { return document::LoadPivoraScan(path); });
         }},
        {"XY-only", "xy.txt", true,
         [=](const std::vector<Row>& rows, std::vector<qint64>& at) {
             return rowLines({}, rows, at,
                             [&](const Row& r) {
                                 QStringList v{r.x, r.y};
                                 if (r.shape == Shape::OneMore)
                                     v << r.z;
                                 if (r.shape == Shape::OneFewer)
                                     v.removeLast();
                                 return v.join(QLatin1Char(','));
                             },
                             {});
         },
         [this](const QString& path) {
             return inStore([&](QString&) { return document::LoadXYOnly(path, 0); });
         }},
        {"ASCII columns", "a.txt", true,
         [=](const std::vector<Row>& rows, std::vector<qint64>& at) {
             return rowLines({"x y z"}, rows, at, [&](const Row& r) { return values(r, {}, " "); }, {});
         },
         [this](const QString& path) {
             return inStore([&](QString& said) {
                 document::frmLoadAscii dlg;
                 dlg.Text1->setText(path);
                 dlg.Combo3->setCurrentText(QStringLiteral("1,2,3"));
                 dlg.Combo4->setCurrentText(QStringLiteral("X,Y,Z"));
                 dlg.Combo1->setCurrentText(QStringLiteral("."));
                 dlg.Combo2->setCurrentText(QStringLiteral(" "));
                 dlg.Command1_Click_Macro();
                 said = dlg.Label10->text() + QLatin1Char('\n') + dlg.FailureReason();
                 if (dlg.MSFlexGrid1->rowCount() == 0)
                     return false;
                 dlg.txtName->setText(QStringLiteral("P"));
                 dlg.butAccept_Click_macro();
                 return true;
             });
         }},
        {"DXF", "d.dxf", true,
         [](const std::vector<Row>& rows, std::vector<qint64>& at) {
             QStringList lines{"0", "SECTION", "2", "ENTITIES", "0", "POLYLINE", "8", "0", "66", "1", "70", "8"};
             for (const Row& r : rows) {
                 lines << "0" << "VERTEX";
                 at.push_back(lines.size());
                 lines << "8" << "0";
                 readerformats::AddDxfCoordinates(lines, r);
                 lines << "70" << "32";
             }
             return lines + QStringList{"0", "SEQEND", "0", "ENDSEC", "0", "EOF"};
         },
         [this](const QString& path) {
             return inStore([&](QString& said) {
                 const document::DxfImportResult r = document::LoadDXF(path);
                 // As the menu and a macro's replay tell it.
                 said = r.error + QLatin1Char('\n') +
                        (r.notes.isEmpty() ? QString() : path + QStringLiteral(": ") + document::DxfNotesText(r.notes));
                 return r.ok && r.elements > 0;
             });
         }},
        {"DXF points only", "pts.dxf", true,
         [](const std::vector<Row>& rows, std::vector<qint64>& at) {
             QStringList lines{"0", "SECTION", "2", "ENTITIES"};
             for (const Row& r : rows) {
                 lines << "0" << "POINT";
                 at.push_back(lines.size());
                 lines << "8" << "0";
                 readerformats::AddDxfCoordinates(lines, r);
             }
             return lines + QStringList{"0", "ENDSEC", "0", "EOF"};
         },
         [this](const QString& path) {
             return inStore([&](QString& reason) { return document::LoadDXFPointsOnly(path, -1, &reason) > 0; });
         }},
        {"XML dimension export", "x.xml", true,
         [=](const std::vector<Row>& rows, std::vector<qint64>& at) {
             return rowLines({"<R>", "<BASICSCANS>", "<S ID=\"P\" ALN=\"A\"><N/><G>"}, rows, at,
                             [](const Row& r) {
                                 QString p = QStringLiteral("<P");
                                 if (r.shape != Shape::FirstMissing)
                                     p += QStringLiteral(" MEAS_X=\"%1\"").arg(r.x);
                                 if (r.shape == Shape::FirstTwice)
                                     p += QStringLiteral(" MEAS_X=\"%1\"").arg(r.x);
                                 p += QStringLiteral(" MEAS_Y=\"%1\"").arg(r.y);
                                 if (r.shape != Shape::OneFewer)
                                     p += QStringLiteral(" MEAS_Z=\"%1\"").arg(r.z);
                                 if (r.shape == Shape::OneMore)
                                     p += QStringLiteral(" MEAS_Z=\"7\"");
                                 return p + QStringLiteral("/>");
                             },
                             {"</G></S>", "</BASICSCANS>", "<SCANS/>", "</R>"});
         },
         [this](const QString& path) {
             return inStore([&](QString&) { return frmLoadXMLDimExp::LoadXMLDimExp(path, {QStringLiteral("P")}); });
         }},
        {"milling path", "m.nc", true,
         [=](const std::vector<Row>& rows, std::vector<qint64>& at) {
             return rowLines({}, rows, at,
                             [](const Row& r) {
                                 QString x = QStringLiteral("X") + r.x;
                                 if (r.shape == Shape::FirstMissing)
                                     x.clear();
                                 if (r.shape == Shape::FirstTwice)
                                     x += x;
                                 return QStringLiteral("G03") + x + QStringLiteral("Y") + r.y + QStringLiteral("R") + r.z +
                                        QStringLiteral("I0") +
                                        (r.shape == Shape::OneFewer ? QString() : QStringLiteral("J0")) +
                                        (r.shape == Shape::OneMore ? QStringLiteral("F7") : QString());
                             },
                             {});
         },
         [this](const QString& path) {
             return inStore([&](QString&) { return modSpecialImport::LoadMTC_IJ(path, QStringLiteral("P"), 0.1); });
         }},
        {"RAB rotor profile", "r.rab", true,
         [=](const std::vector<Row>& rows, std::vector<qint64>& at) {
             return rowLines({}, rows, at, [&](const Row& r) { return QStringLiteral("  ") + values(r, {}, "  "); },
                             {"$IN"});
         },
         [this](const QString& path) {
             return inStore([&](QString&) { return frmLoadRAB::LoadRab(path, 200, 1) == 1; });
         }},
        {"point text file", "pt.txt", true,
         [=](const std::vector<Row>& rows, std::vector<qint64>& at) {
             return rowLines({}, rows, at, [&](const Row& r) { return values(r, {}, ", "); }, {});
         },
         [this](const QString& path) {
             return inStore([&](QString&) { return d.LoadFile(path, QStringLiteral("P"), QStringLiteral("XYZ")); });
         }},
        {"rotor file", "ROTOR", false,
         [=](const std::vector<Row>& rows, std::vector<qint64>& at) {
             return rowLines({"ZL-SCRCOMP", "ID=P", "Lead=200", "$POINTS"}, rows, at,
                             [&](const Row& r) { return values(r, {"0", "0", "1", "0", "0", "0"}, ", "); }, {"$ENDPOINTS"});
         },
         [](const QString& path) {
             rotor::clsSCRCOMP r;
             std::string error;
             Outcome o;
             o.read = r.LoadSCRCOMP(path.toStdString(), &error);
             o.told = QString::fromStdString(error);
             for (const core::Point& p : r.Points())
                 o.points.push_back({p.X, p.Y, p.Z});
             return o;
         }},
        {"probe configuration", "p.prbcfg", false,
         [](const std::vector<Row>& rows, std::vector<qint64>& at) {
             QStringList lines;
             for (const Row& r : rows) {
                 lines << "$TipStart" << QStringLiteral("ID=T%1").arg(at.size() + 1) << "D=1";
                 at.push_back(lines.size() + 1);
                 if (r.shape != Shape::FirstMissing)
                     lines << QStringLiteral("X=") + r.x;
                 if (r.shape == Shape::FirstTwice)
                     lines << QStringLiteral("X=") + r.x;
                 lines << QStringLiteral("Y=") + r.y;
                 if (r.shape != Shape::OneFewer)
                     lines << QStringLiteral("Z=") + r.z;
                 if (r.shape == Shape::OneMore)
                     lines << "Q=7";
                 lines << "I=0" << "J=0" << "K=1" << "A=0" << "B=0" << "SNT=MT5" << "$TipEnd";
             }
             return lines;
         },
         [](const QString& path) {
             clsPRBCFG cfg;
             Outcome o;
             o.read = cfg.Load(path, &o.told);
             for (int i = 1; i <= cfg.CountTips(); ++i)
                 o.points.push_back({cfg.Tip(i).xc, cfg.Tip(i).yc, cfg.Tip(i).zc});
             return o;
         }},
        {"macro variables", "v.txt", false,
         [](const std::vector<Row>& rows, std::vector<qint64>& at) {
             // One line of at most ten values: the first three rows.
             QStringList v;
             for (size_t k = 0; k < rows.size() && k < 3; ++k) {
                 at.push_back(1);
                 v << rows[k].x << rows[k].y << rows[k].z;
             }
             return QStringList{v.join(QLatin1Char(','))};
         },
         [this](const QString& path) {
             for (int k = 0; k < 10; ++k)
                 main.MacroVar(k) = -1;
             Outcome o;
             o.read = document::LoadVars(path, &o.told);
             for (int k = 1; k <= 9; k += 3)
                 if (main.MacroVar(k) != -1)
                     o.points.push_back({main.MacroVar(k), main.MacroVar(k + 1), main.MacroVar((k + 2) % 10)});
             return o;
         }},
    };
}
