#include "document/ImportSupport.h"

#include "core/modOthers_elements.h"
#include "document/TextLines.h"
#include "drawcontrol/ElementStore.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"

namespace document {

void SetImportAppearance(plotwerk::ElementStore& store)
{
    store.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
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
}

void AppendPoints(plotwerk::ElementStore& store, const std::vector<ImportedPoint>& points)
{
    for (const ImportedPoint& p : points)
        store.LoadLine(p.x, p.y, p.z, p.u, p.v, p.w, 0, 0, 0);
}

QString FreeImportName(const plotwerk::ElementStore& store, const QString& name)
{
    return store.HasPseqName(name) ? modOthers::ProposeName(store, name) : name;
}

bool ReadFileNumber(QStringView text, double& value)
{
    bool ok = false;
    const double v = numtext::ParseFileNumber(text, &ok);
    if (ok)
        value = v;
    return ok;
}

bool ReadImportFile(const QString& path, QStringList& lines)
{
    QString why;
    if (ReadTextLines(path, lines, &why))
        return true;
    ReportImportFailure(FileNotReadableReason(path, why));
    return false;
}

void ReportImportFailure(const QString& reason)
{
    engine::ReportFailure(engine::KeyText(QStringLiteral("MERRM06"), QStringLiteral("Error reading the file!")) +
                              QStringLiteral("\r\n\r\n") + reason,
                          platform::vbCritical);
}

QString NotANumberReason(int lineNumber, const QString& text)
{
    return engine::KeyText(QStringLiteral("SIMP01"), QStringLiteral("Line %1: \"%2\" is not a number."))
        .arg(QString::number(lineNumber), text);
}

QString FileNotReadableReason(const QString& path, const QString& why)
{
    return engine::KeyText(QStringLiteral("SIMP02"), QStringLiteral("The file %1 cannot be read: %2")).arg(path, why);
}

} // namespace document
