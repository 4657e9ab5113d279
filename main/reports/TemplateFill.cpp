#include "reports/TemplateFill.h"

#include "export/ResultFileSupport.h"
#include "reports/ReportTemplate.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace reports {

QByteArray FillTemplateText(const QByteArray& xml, const TemplateFieldNames& names, QString* error)
{
    // A streaming copy keeps every attribute in its written order (a field's name is its first
    // attribute, also for the template reader); a document model would not.
    QXmlStreamReader r(xml);
    QByteArray out;
    QXmlStreamWriter w(&out);
    while (!r.atEnd()) {
        r.readNext();
        if (r.hasError())
            break;
        if (r.isStartElement() && r.name() == QLatin1String("Field") && !r.attributes().isEmpty()) {
            QXmlStreamAttributes a = r.attributes();
            const QString key = FieldKey(a.at(0).value().toString());
            for (const auto& [k, written] : names) {
                if (k == key) {
                    a[0] = QXmlStreamAttribute(a.at(0).qualifiedName().toString(), written);
                    break;
                }
            }
            w.writeStartElement(r.qualifiedName().toString());
            w.writeAttributes(a);
            continue;
        }
        w.writeCurrentToken(r);
    }
    if (r.hasError()) {
        if (error)
            *error = QStringLiteral("The template is not well-formed XML (line %1): %2").arg(r.lineNumber()).arg(r.errorString());
        return {};
    }
    return out;
}

bool FillTemplateFields(const QString& templatePath, const TemplateFieldNames& names, QString* error)
{
    if (!QFileInfo(templatePath).isFile()) {
        if (error)
            *error = QStringLiteral("Report %1 not found!").arg(templatePath);
        return false;
    }
    QFile in(templatePath);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Report %1 not found!").arg(templatePath);
        return false;
    }
    const QByteArray filled = FillTemplateText(in.readAll(), names, error);
    if (filled.isEmpty())
        return false;
    const QString target = LastUsedTemplatePath(error);
    if (target.isEmpty())
        return false;
    return exports::WriteWholeFile(target, filled, error);
}

} // namespace reports
