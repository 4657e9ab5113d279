#include "dimensions/DimensionInsert.h"

#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "drawcontrol/DimKindTable.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"
#include "platform/msgbox/MsgBox.h"

namespace dimensions {

LabelPlace OriginOfWorkPlane()
{
    LabelPlace at;
    plotwerk::dimtable::PlaneNormal(core::CurrentWorkPlane, at.u, at.v, at.w);
    return at;
}

bool MayReplace(const QString& name)
{
    if (core::MacroRunningFlag || !core::mainWindow()->Draw2D1().HasPseqName(name))
        return true;
    QString text = engine::KeyText(QStringLiteral("REPL01"),
                                   QStringLiteral("These elements exist already and will be replaced: %. Go on?"));
    text.replace(QLatin1Char('%'), name);
    return platform::MsgBox(text, platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2)
           == platform::vbYes;
}

bool MayWrite(const QString& name, std::initializer_list<QString> refs, bool replaceAsked)
{
    if (name.trimmed().isEmpty()) {
        engine::ReportFailure(engine::KeyText(QStringLiteral("G23"), QStringLiteral("Please enter a name.")),
                              platform::vbExclamation);
        return false;
    }
    if (!engine::AcceptNewName(name))
        return false;
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    for (const QString& r : refs)
        if (!d.HasPseqName(r)) {
            engine::ReportFailure(engine::MissingElementText(r));
            return false;
        }
    return replaceAsked || MayReplace(name);
}

void FinishInsert(const QString& name)
{
    core::MainWindowLink* main = core::mainWindow();
    main->ActiveName() = name;
    main->List_UpDate();
}

void ToggleVisible(const QString& name)
{
    core::MainWindowLink& main = *core::mainWindow();
    plotwerk::Draw2D& d = main.Draw2D1();
    main.ActiveName() = name;
    if (!d.LoadPseqName(name))
        return;
    d.SetBoolProp(QStringLiteral("Visible"), !d.GetBoolProp(QStringLiteral("Visible")));
    main.SetCurveFlags(name);
    main.DrawP(false);
}

} // namespace dimensions
