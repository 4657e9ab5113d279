#pragma once
// The main window offscreen with a recording screen, and the elements the dimension commands
// refer to: points, circles, lines with a direction, curves with a deviation per point.
#include "../window/WindowTest.h"

#include "core/clsCommand.h"
#include "drawcontrol/DrawField.h"
#include "drawcontrol/PSeq.h"

#include <QListWidget>

#include <vector>

class DimensionsTest : public RecordedWindowTest {
protected:
    void SetUp() override
    {
        RecordedWindowTest::SetUp();
        w->DrawP(true);
    }

    void addLineElement(const QString& name, double x, double y, double u, double v, const QString& rif = {})
    {
        addElement(name, "LIN", x, y);
        d().LoadPseqName(name);
        d().SetDoubleProp("U", u);
        d().SetDoubleProp("V", v);
        d().SetStringProp("Rif", rif);
    }
    void addDeviationCurve(const QString& name, std::initializer_list<double> devs)
    {
        d().InitPSeq();
        double x = 0;
        for (double dv : devs)
            d().LoadLine(x++, 1, 0, 0, 1, 0, dv, 0.02, -0.02);
        d().SetStringProp("EleType", "CRV");
        d().SetBoolProp("Visible", true);
        d().SavePseq(name);
    }

    // Releases the mouse on the main drawing at (a, b) of the work plane once the wait has begun.
    void releaseAt(double a, double b)
    {
        QTimer::singleShot(0, [this, a, b] { w->Draw2D1_MouseUp1(1, 0, a, b); });
    }
    void pressEsc()
    {
        QTimer::singleShot(0, [this] { QTest::keyClick(d().drawField(), Qt::Key_Escape); });
    }

    static void choose(QListWidget* list, const QString& text)
    {
        const auto found = list->findItems(text, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << text.toStdString();
        list->setCurrentItem(found.front());
    }

    // Rows of a stored element as (show, nominal, actual, ut, lt) each.
    std::vector<std::vector<double>> rowsOf(const QString& name)
    {
        std::vector<std::vector<double>> out;
        const plotwerk::PSeq& e = element(name);
        for (int i = 1; i <= e.Count(); ++i) {
            const plotwerk::Point& p = e.Item(i);
            out.push_back({p.x, p.y, p.w, p.UT, p.LT});
        }
        return out;
    }

    // The recorded macro as blocks of commands, each from its "Start" to its "End" line.
    std::vector<std::vector<clsCommand>> recordedBlocks() const
    {
        std::vector<std::vector<clsCommand>> blocks;
        std::vector<clsCommand> open;
        const clsMacro& m = *w->MyMacro();
        for (int i = 1; i <= m.CountCommands(); ++i) {
            const clsCommand& c = m.Command(i);
            if (c.Arg1 == QLatin1String("Start"))
                open.clear();
            open.push_back(c);
            if (c.Arg1 == QLatin1String("End"))
                blocks.push_back(open);
        }
        return blocks;
    }
};
