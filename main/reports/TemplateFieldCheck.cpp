#include "reports/TemplateFieldCheck.h"

#include "core/MainWindowLink.h"
#include "document/DocumentHost.h"
#include "document/ViewStore.h"
#include "drawcontrol/Draw2D.h"
#include "reports/TemplatePrint.h"

namespace reports {

namespace {

// Why one field cannot be filled; empty when it can (or when its source is not checked).
QString unfilledReason(const TemplateField& f, const FieldSources& src)
{
    const QString argument = FieldArgument(f.name);
    const bool none = !f.name.contains(u'&');
    switch (FieldKindOf(f.name)) {
    case FieldKind::Graphic:
        if (none || argument.isEmpty())
            return QStringLiteral("its name names no saved view (no \" & \" and a view name), so it shows the drawing as "
                                  "it stands");
        if (src.hasView && !src.hasView(argument))
            return QStringLiteral("the document has no saved view \"%1\", so it shows the drawing as it stands")
                .arg(argument);
        return QString();
    case FieldKind::Text:
        if (none)
            return QStringLiteral("its name holds no text (no \" & \" and a text), so it prints \"Error\"");
        return QString();
    case FieldKind::DimTable: {
        double family = 0;
        if (!src.dimensionsOf || !TableFieldFamily(argument, family))
            return QString();   // a family that does not read is told as a field not printed
        if (src.dimensionsOf(family) == 0)
            return QStringLiteral("the document has no dimension of family %1, so the table is empty")
                .arg(QString::number(family, 'g', 15));
        return QString();
    }
    case FieldKind::PointTable:
        if (none || argument.isEmpty())
            return QStringLiteral("its name names no curve (no \" & \" and a curve name), so the table is empty");
        if (src.hasCurve && !src.hasCurve(argument))
            return QStringLiteral("the document has no curve \"%1\" with points, so the table is empty").arg(argument);
        return QString();
    default:
        return QString();
    }
}

} // namespace

FieldSources FieldSourcesOfProgram(core::MainWindowLink& link)
{
    FieldSources src;
    if (document::DocumentHost* host = document::documentHost()) {
        src.hasView = [host](const QString& view) {
            // Views are kept by name without regard to case, as the recall finds them.
            const document::ViewStore& views = host->Views();
            for (int v = 1; v <= views.ViewCount(); ++v)
                if (views.ViewAt(v).ID.compare(view.trimmed(), Qt::CaseInsensitive) == 0)
                    return true;
            return false;
        };
    }
    plotwerk::Draw2D& store = link.Draw2D1();
    src.hasCurve = [&store](const QString& curve) {
        const auto e = store.PeekPseqName(curve);
        return e && e->Count() > 0;
    };
    src.dimensionsOf = [&store](double family) {
        int n = 0;
        for (int i = 1; i <= store.CountPSeq(); ++i)
            if (const auto e = store.PeekPseq(i); e && e->EleType == QLatin1String("DIM") && e->C == family)
                ++n;
        return n;
    };
    return src;
}

QStringList UnfilledTemplateFields(const ReportTemplate& t, const FieldSources& sources)
{
    QStringList out;
    for (const TemplateField& f : t.fields) {
        const QString why = unfilledReason(f, sources);
        if (!why.isEmpty())
            out << f.name + QStringLiteral(": ") + why;
    }
    return out;
}

} // namespace reports
