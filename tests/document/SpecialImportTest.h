#pragma once
// Fixture of the special-import tests: a stand-in main window whose drawing is the document,
// message boxes answered and kept by a recorder, the open-file dialog answered by a queue, and
// the "de_DE" locale so that every number of a file must be read with ".".
#include "ZolvaneTest.h"

#include "../core/MainWindowStub.h"
#include "core/ProgramValues.h"
#include "core/clsMacro.h"
#include "document/OpenFileChoice.h"
#include "drawcontrol/Draw2D.h"
#include "platform/msgbox/MsgBox.h"

#include <QStringList>

#include <vector>

class SpecialImportTest : public ZolvaneTest {
protected:
    void SetUp() override
    {
        ZolvaneTest::SetUp();
        core::ResetProgramValues();
        useLocale(QStringLiteral("de_DE"));
        document::setOpenFileHook([this](const QString& filter) {
            filters << filter;
            return chosenFiles.isEmpty() ? QString() : chosenFiles.takeFirst();
        });
    }
    void TearDown() override
    {
        document::setOpenFileHook({});
        core::ResetProgramValues();
        ZolvaneTest::TearDown();
    }

    // A file of these lines, each followed by `eol`.
    QString writeLines(const QString& name, const QStringList& lines, const QByteArray& eol = "\r\n")
    {
        QByteArray content;
        for (const QString& l : lines)
            content += l.toLatin1() + eol;
        return writeFile(name, content);
    }

    void addCurve(const QString& name, int n)
    {
        d.InitPSeq();
        for (int k = 0; k < n; ++k)
            d.LoadLine(k, 2 * k, 0, 0, 0, 0, 0, 0, 0);
        d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        d.SavePseq(name);
    }

    // The points of a saved element (the element becomes current); empty when it is missing.
    std::vector<plotwerk::Point> points(const QString& name)
    {
        std::vector<plotwerk::Point> list;
        if (!d.LoadPseqName(name))
            return list;
        for (int i = 1; i <= d.CountLines(); ++i) {
            plotwerk::Point p;
            d.GetLine(i, p.x, p.y, p.z, p.U, p.V, p.w, p.d, p.UT, p.LT);
            list.push_back(p);
        }
        return list;
    }

    QStringList names() { return main.elementNames(); }

    // Every element with its type and points as text: equal texts, equal documents.
    QString snapshot()
    {
        QString text;
        for (const QString& n : names()) {
            text += n + QLatin1Char('|');
            for (const plotwerk::Point& p : points(n))
                text += QStringLiteral("%1,%2,%3,%4,%5,%6;").arg(p.x).arg(p.y).arg(p.z).arg(p.U).arg(p.V).arg(p.w);
            text += QLatin1Char('\n');
        }
        return text;
    }

    void record()
    {
        core::MacroRecordingFlag = true;
        main.macro = std::make_unique<clsMacro>();
    }
    QStringList recorded() const { return main.recordedLines(); }

    MainWindowStub main;
    plotwerk::Draw2D& d = main.draw;
    platform::MsgBoxRecorder boxes;
    QStringList chosenFiles;   // answers of the open-file dialog, in order; none left: cancelled
    QStringList filters;       // filters the dialog was opened with
};
