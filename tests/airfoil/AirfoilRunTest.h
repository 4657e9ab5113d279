#pragma once
// Fixture of the airfoil run tests: the airfoil fixture whose stand-in main window makes the
// dimensions InsertDim is asked for (through the main window's own dimension writer), and a
// run view that keeps the progress lines and, at the clean-up line, the families of the run's
// dimensions.
#include "AirfoilTest.h"

#include "airfoil/AirfoilGeometry.h"
#include "airfoil/AirfoilParameterTable.h"
#include "airfoil/AirfoilRun.h"
#include "airfoil/AirfoilRunViews.h"
#include "core/ProgramValues.h"
#include "window/InsertDimValues.h"

#include <QFile>

#include <array>

// Turned by `degrees` about the origin, then moved by (dx, dy).
struct Placing {
    double degrees, dx, dy;

    airfoil::PlanePoint apply(const airfoil::PlanePoint& p) const
    {
        const double c = std::cos(degrees * M_PI / 180), s = std::sin(degrees * M_PI / 180);
        return {c * p.a - s * p.b + dx, s * p.a + c * p.b + dy};
    }
    // A point of the placed section carried back to where it was drawn.
    airfoil::PlanePoint back(const airfoil::PlanePoint& p) const
    {
        const double c = std::cos(degrees * M_PI / 180), s = std::sin(degrees * M_PI / 180);
        const double x = p.a - dx, y = p.b - dy;
        return {c * x + s * y, -s * x + c * y};
    }
};

class AirfoilRunTest : public AirfoilTest {
protected:
    void SetUp() override
    {
        AirfoilTest::SetUp();
        main.insertDimHook = [this](const QString& Sax, double x, double y, double z) {
            const QString source = d.GetPSeqName();
            const mainwindow::DimValue value = mainwindow::InsertDimValue(d, core::CurrentWorkPlane, Sax);
            dimensions::LabelPlace at = dimensions::OriginOfWorkPlane();
            at.x = x, at.y = y, at.z = z;
            mainwindow::StoreDimension(d, source, at, Sax, value);
            return true;
        };
        // A saved view is its name, whether axes are shown and their division, and the
        // visible elements.
        main.createViewHook = [this](const QString& name) {
            QStringList shown;
            for (int i = 1; i <= d.CountPSeq(); ++i)
                if (const auto e = d.PeekPseq(i); e->Visible)
                    shown << e->PSeqName;
            savedViews << QStringLiteral("%1|%2|%3|%4")
                              .arg(name)
                              .arg(core::ShowAxis ? 1 : 0)
                              .arg(core::AxisXDiv)
                              .arg(shown.join(QLatin1Char(',')));
        };
    }
    QStringList savedViews;

    // The row's actual value (W) of a dimension element; NaN when it is missing.
    double actualOf(const QString& name, int row = 1)
    {
        const auto e = d.PeekPseqName(name);
        if (!e || e->Count() < row)
            return std::nan("");
        return e->Item(row).w;
    }

    void addPlaced(const QString& name, const curve::PointList& pts, const Placing& at)
    {
        addCurve(name, static_cast<int>(pts.size()), [&](int k, double& x, double& y, double& z) {
            const airfoil::PlanePoint p = at.apply({pts[k].x, pts[k].y});
            x = p.a, y = p.b, z = 0;
        }, true);
    }

    struct RunValues {
        bool completed = false;
        double D = 0, chord = 0, leThick = 0, teThick = 0, leRadius = 0, teRadius = 0, rotation = 0;
        std::array<double, 3> fit{};   // shift along the two axes, rotation
        std::array<double, 4> forms{}; // convex, concave, leading edge, trailing edge (form range)
        QStringList lines;
        QStringList bladeErrors;   // the ERROR lines the engine logged in its blade-section runs
    };
    // The whole evaluation of "MEA", the measured points placed, against "NOM", the nominal
    // points as they lie (the document emptied first): every parameter row, the fit of the whole
    // profile, the edge forms; nothing printed.
    RunValues runPlaced(const curve::PointList& nominal, const curve::PointList& measured, const Placing& at,
                        int rotationAlgorithm, int chordAlgorithm)
    {
        for (const QString& name : names())
            d.DeletePseqName(name);
        addPlaced("NOM", nominal, {0, 0, 0});
        addPlaced("MEA", measured, at);
        airfoil::AirfoilRunSettings s;
        s.N = "NOM";
        s.M = "MEA";
        s.wholeBF = 1;
        s.wholeBFText = "Whole profile";
        s.bfTypeText = "Shift and rotation";
        airfoil::airfoilParameterTable().Reset();   // every row enabled, arc angles 120
        for (int row = 0; row < airfoil::AirfoilParameterTable::kRows; ++row)
            s.rows[static_cast<size_t>(row)] = airfoil::airfoilParameterTable().Row(row);
        s.rows[7].PositionValue = s.rows[8].PositionValue = 5;
        s.rows[5].AlgorithmIndex = rotationAlgorithm;
        s.rows[6].AlgorithmIndex = chordAlgorithm;
        KeptView view(*this);
        RunValues v;
        QFile::remove(userStateDir() + "Log.log");
        v.completed = airfoil::RunAirfoilStages(s, true, &view).completed;
        QFile log(userStateDir() + "Log.log");
        int function = 0;
        if (log.open(QIODevice::ReadOnly))
            for (const QByteArray& line : log.readAll().split('\n')) {
                if (const qsizetype where = line.indexOf("function number: "); where >= 0)
                    function = line.mid(where + 17).trimmed().toInt();
                if (function == 18 && line.contains("ERROR"))
                    v.bladeErrors << QString::fromUtf8(line);
            }
        v.lines = view.lines;
        v.D = actualOf("NOM Maximum Diameter");
        v.chord = actualOf("NOM_Chord");
        v.leThick = actualOf("NOM_LE_Thck");
        v.teThick = actualOf("NOM_TE_Thck");
        v.leRadius = actualOf("NOM_LERad-R");
        v.teRadius = actualOf("NOM_TERad-R");
        v.rotation = actualOf("NOM_Rotation-AM");
        for (int k = 0; k < 3; ++k)
            v.fit[static_cast<size_t>(k)] = actualOf("NOM_Best-fit_Data", k + 1);
        const char* forms[] = {"NOM_Convex_Form", "NOM_Concav_Form", "NOM_LE_Form", "NOM_TE_Form"};
        for (size_t k = 0; k < 4; ++k)
            v.forms[k] = actualOf(forms[k]);
        return v;
    }

    class KeptView : public airfoil::AirfoilRunView {
    public:
        explicit KeptView(AirfoilRunTest& t) : t_(t) {}
        void ShowProgressFrame(bool shown) override { frames << shown; }
        void ClearProgress() override { lines.clear(); }
        void AddProgressLine(const QString& literal) override
        {
            lines << literal;
            if (literal == QLatin1String(" Clean-up..."))
                for (const QString& name : airfoil::AirfoilFamilyDimensions(nominal))
                    if (const auto e = t_.d.PeekPseqName(name))
                        familiesAtCleanUp << QStringLiteral("%1=%2").arg(name).arg(e->C);
        }
        QString nominal;
        QStringList lines, familiesAtCleanUp;
        QList<bool> frames;

    private:
        AirfoilRunTest& t_;
    };
};
