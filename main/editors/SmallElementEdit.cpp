#include "editors/SmallElementEdit.h"

#include "core/MainWindowLink.h"
#include "core/WorkPlaneProps.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"
#include "platform/numtext/NumText.h"

namespace editors {
namespace {

const char* const kSmallFieldProps[kSmallFieldCount] = {"X", "Y", "Z", "U", "V", "W", "A"};

const SmallEditorTraits& smallTraits(int k)
{
    static const SmallEditorTraits table[] = {
        {QStringLiteral("TXT"), QStringLiteral("Edit TXT"), QStringLiteral("TXT"), QStringLiteral("Text Name"), true,
         true, false},
        {QStringLiteral("CIR"), QStringLiteral("Edit CIR"), QStringLiteral("CIR"), QStringLiteral("Circle Name"), true,
         false, true},
        {QStringLiteral("LIN"), QStringLiteral("Edit LIN"), QStringLiteral("LIN"), QStringLiteral("Line Name"), false,
         false, true},
        {QStringLiteral("PNT"), QStringLiteral("Edit PNT"), QStringLiteral("PNT"), QStringLiteral("Point Name"), false,
         false, true},
    };
    return table[k];
}

void recordSmallBlock(SmallKind kind, const SmallElementFields& f)
{
    const SmallEditorTraits& t = TraitsOf(kind);
    const QString block = QStringLiteral("ShowOptions");
    engine::RecordMacro(block, QStringLiteral("Start"), f.name);
    engine::RecordMacro(block, QStringLiteral("XYZIJK"), engine::WithDecimalPoint(f.texts[0]),
                        engine::WithDecimalPoint(f.texts[1]), engine::WithDecimalPoint(f.texts[2]),
                        engine::WithDecimalPoint(f.texts[3]), engine::WithDecimalPoint(f.texts[4]),
                        engine::WithDecimalPoint(f.texts[5]));
    if (t.hasA)
        engine::RecordMacro(block, QStringLiteral("A"), engine::WithDecimalPoint(f.texts[kSmallFieldA]));
    if (t.hasText)
        engine::RecordMacro(block, QStringLiteral("Rif"), f.text);
    if (t.hasColour)
        engine::RecordMacro(block, QStringLiteral("Color"), f.colour);
    engine::RecordMacro(block, QStringLiteral("End"));
}

} // namespace

const SmallEditorTraits& TraitsOf(SmallKind kind) { return smallTraits(static_cast<int>(kind)); }

bool SmallKindOfType(const QString& type, SmallKind* kind)
{
    for (SmallKind k : {SmallKind::Text, SmallKind::Circle, SmallKind::Line, SmallKind::Point}) {
        if (TraitsOf(k).type == type) {
            *kind = k;
            return true;
        }
    }
    return false;
}

SmallElementFields LoadSmallElement(plotwerk::ElementStore& store, SmallKind kind)
{
    SmallElementFields f;
    f.name = store.GetPSeqName();
    f.element = engine::EditedElement(store, f.name);
    for (int k = 0; k < kSmallFieldCount; ++k)
        f.loaded[k] = LoadedNumber(store.GetDoubleProp(QLatin1String(kSmallFieldProps[k])));
    if (kind == SmallKind::Text) {
        // The text size shows whole; a size beyond 32 bits shows as it is stored.
        qint32 whole = 0;
        const double a = f.loaded[kSmallFieldA].value;
        f.loaded[kSmallFieldA].shown = numtext::RoundToInt32(a, &whole) ? QString::number(whole)
                                                                         : engine::UserNumberText(a);
        f.text = store.GetStringProp(QStringLiteral("Rif"));
    }
    for (int k = 0; k < kSmallFieldCount; ++k)
        f.texts[k] = f.loaded[k].shown;
    f.colour = QString::number(store.GetLongProp(QStringLiteral("Color")));
    return f;
}

void PutPickedPosition(SmallElementFields& fields, const QString& plane, double x, double y, double z)
{
    const core::WorkPlaneProps* wp = core::workPlaneProps(plane);
    if (!wp)
        return;
    const double values[3] = {x, y, z};
    for (int k = 0; k < 3; ++k) {
        const QString prop = QLatin1String(kSmallFieldProps[k]);
        const bool inPlane = prop == wp->first || prop == wp->second;
        fields.loaded[k] = inPlane ? LoadedField{PickFormatText(values[k]), values[k]} : LoadedField{QStringLiteral("0"), 0.0};
        fields.texts[k] = fields.loaded[k].shown;
    }
}

SmallApplyResult ApplySmallElement(SmallKind kind, const SmallElementFields& fields)
{
    const SmallEditorTraits& t = TraitsOf(kind);
    const int count = t.hasA ? kSmallFieldCount : kSmallFieldCount - 1;
    double values[kSmallFieldCount] = {};
    for (int k = 0; k < count; ++k) {
        if (!FieldValue(fields.loaded[k], fields.texts[k], &values[k]))
            return {SmallApply::NotANumber, k};
    }
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    if (!fields.element.FoundIn(d))
        return {SmallApply::Missing, -1};
    d.LoadPseqName(fields.name);
    for (int k = 0; k < count; ++k)
        d.SetDoubleProp(QLatin1String(kSmallFieldProps[k]), values[k]);
    if (t.hasText)
        d.SetStringProp(QStringLiteral("Rif"), fields.text);
    if (t.hasColour)
        d.SetLongProp(QStringLiteral("Color"), fields.colour.trimmed().toInt());
    main->UpDateCurveFlags(fields.name, true);
    d.SavePseq(fields.name);
    main->DrawP(false);
    recordSmallBlock(kind, fields);
    return {};
}

} // namespace editors
