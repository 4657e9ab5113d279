#include "document/OpenFileChoice.h"

#include "document/CommonDialog.h"

#include <QFileDialog>
#include <QStringList>

namespace document {
namespace {

OpenFileHook& hook()
{
    static OpenFileHook h;
    return h;
}

// "*.mea" -> "*.mea *.MEA" (the dialog matches case-sensitively); "*.*" -> "*".
QString patterns(const QString& list)
{
    QStringList out;
    for (const QString& p : list.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString t = p.trimmed();
        if (t == QLatin1String("*.*")) {
            out << QStringLiteral("*");
            continue;
        }
        for (const QString& v : {t.toLower(), t.toUpper()})
            if (!out.contains(v))
                out << v;
    }
    return out.join(QLatin1Char(' '));
}

} // namespace

QString DialogFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        const qsizetype open = description.indexOf(QLatin1Char('('));
        if (open > 0)
            description = description.left(open).trimmed();
        entries << FilterDescription(description) + QStringLiteral(" (") + patterns(parts[i + 1]) + QLatin1Char(')');
    }
    return entries.join(QStringLiteral(";;"));
}

QString ChooseOpenFile(QWidget* owner, const QString& filter, const QString& folder)
{
    if (hook())
        return hook()(filter);
    return QFileDialog::getOpenFileName(owner, QString(), folder, DialogFilter(filter));
}

OpenFileHook setOpenFileHook(OpenFileHook h)
{
    OpenFileHook previous = std::move(hook());
    hook() = std::move(h);
    return previous;
}

} // namespace document
