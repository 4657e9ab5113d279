#pragma once
// Fixture of the airfoil run tests: the airfoil fixture whose stand-in main window makes the
// dimensions InsertDim is asked for (through the main window's own dimension writer), and a
// run view that keeps the progress lines and, at the clean-up line, the families of the run's
// dimensions.
#include "AirfoilTest.h"

#include "airfoil/AirfoilRun.h"
#include "airfoil/AirfoilRunViews.h"
#include "core/ProgramValues.h"
#include "window/InsertDimValues.h"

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
