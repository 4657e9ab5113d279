#pragma once
// Fixture of the editor tests: a stand-in main window whose drawing is the document, message
// and input boxes answered and kept by a recorder, and the colour and file dialogs answered by
// hooks.
#include "ZolvaneTest.h"

#include "../core/MainWindowStub.h"
#include "core/AppSettings.h"
#include "core/ProgramValues.h"
#include "editors/EditorSupport.h"
#include "platform/msgbox/MsgBox.h"

#include <optional>

class EditorTest : public ZolvaneTest {
protected:
    void SetUp() override
    {
        ZolvaneTest::SetUp();
        core::ResetProgramValues();
        core::AppSettings.Decimals = 3;
        editors::setColourHook([this](qint32 start) {
            colourStarts << start;
            return colourAnswer;
        });
        editors::setOpenFileHook([this](const QString& filter) {
            fileFilters << filter;
            return fileAnswer;
        });
    }
    void TearDown() override
    {
        editors::setColourHook({});
        editors::setOpenFileHook({});
        core::ResetProgramValues();
        ZolvaneTest::TearDown();
    }
    void record()
    {
        core::MacroRecordingFlag = true;
        main.macro = std::make_unique<clsMacro>();
    }
    // An element of a type with its parameters, saved and made active.
    void addEditorElement(const QString& name, const QString& type, double x, double y, double z, double u, double v,
                          double w, double a, qint32 colour = 0, const QString& rif = QString())
    {
        d.InitPSeq();
        d.SetStringProp(QStringLiteral("EleType"), type);
        const double values[] = {x, y, z, u, v, w, a};
        const char* props[] = {"X", "Y", "Z", "U", "V", "W", "A"};
        for (int k = 0; k < 7; ++k)
            d.SetDoubleProp(QLatin1String(props[k]), values[k]);
        d.SetLongProp(QStringLiteral("Color"), colour);
        d.SetStringProp(QStringLiteral("Rif"), rif);
        d.SavePseq(name);
        d.LoadPseqName(name);
        main.active = name;
    }
    core::PickResult pickAt(double x, double y, double z)
    {
        core::PickResult r;
        r.picked = true;
        r.x = x;
        r.y = y;
        r.z = z;
        return r;
    }

    MainWindowStub main;
    plotwerk::Draw2D& d = main.draw;
    platform::MsgBoxRecorder boxes;
    std::optional<qint32> colourAnswer;
    QList<qint32> colourStarts;
    QString fileAnswer;
    QStringList fileFilters;
};
