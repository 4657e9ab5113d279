#include "document/ImportSupport.h"

#include "core/ProgramValues.h"
#include "drawcontrol/ElementStore.h"
#include "engine/DialogSupport.h"
#include "platform/msgbox/MsgBox.h"

#include <QtGlobal>

namespace document {

void SetImportAppearance(plotwerk::ElementStore& store, const QString& eleType)
{
    store.SetBoolProp(QStringLiteral("Visible"), true);
    store.SetBoolProp(QStringLiteral("ShowPoints"), false);
    store.SetBoolProp(QStringLiteral("ConnectPoints"), true);
    store.SetBoolProp(QStringLiteral("ShowVectors"), false);
    store.SetBoolProp(QStringLiteral("Numbering"), false);
    store.SetIntProp(QStringLiteral("NumberingShowEach"), 5);
    store.SetBoolProp(QStringLiteral("Closed"), false);
    store.SetDoubleProp(QStringLiteral("Amp"), 20);
    store.SetBoolProp(QStringLiteral("ShowTols"), false);
    store.SetBoolProp(QStringLiteral("UseGenTols"), true);
    store.SetDoubleProp(QStringLiteral("UT"), 0.02);
    store.SetDoubleProp(QStringLiteral("LT"), -0.02);
    store.SetBoolProp(QStringLiteral("ShowDev"), false);
    store.SetBoolProp(QStringLiteral("ConnectDev"), false);
    store.SetStringProp(QStringLiteral("EleType"), eleType);
}

void AppendPoint(std::vector<plotwerk::Point>& points, const double (&v)[9])
{
    plotwerk::Point& p = points.emplace_back();
    p.x = v[0];
    p.y = v[1];
    p.z = v[2];
    p.U = v[3];
    p.V = v[4];
    p.w = v[5];
    p.d = v[6];
    p.UT = v[7];
    p.LT = v[8];
}

void ReportFileFailure(const QString& description, const QString& separator)
{
    const QString text = engine::KeyText(QStringLiteral("MERRM06"), QStringLiteral("Error reading the file!"))
        + separator + QLatin1Char('(') + description + QLatin1Char(')');
    ShowNote(text, platform::vbCritical);
    core::MacroAbortFlag = true;
}

void ShowNote(const QString& text, int style)
{
    if (core::MacroRunningFlag) {
        qWarning("%s", qPrintable(text));
        return;
    }
    platform::MsgBox(text, style);
}

} // namespace document
