#include "reports/TemplateFill.h"

#include "export/ResultFileSupport.h"
#include "reports/ReportTemplate.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace reports {

namespace {

// The name a "Field" with the name `name` gets: the one given for its key, or its own.
QString filledFieldName(const QString& name, const TemplateFieldNames& names)
{
    const QString key = FieldKey(name);
    for (const auto& [k, written] : names)
        if (k == key)
            return written;
    return name;
}

} // namespace

// The template is copied token by token: a field's name is its first attribute, so the order of
// the attributes has to stay as it was (a DOM tree keeps them in no fixed order).
QByteArray FillTemplateText(const QByteArray& xml, const TemplateFieldNames& names, QString* error)
{
    QByteArray out;
    QXmlStreamReader r(xml);
    QXmlStreamWriter w(&out);
    while (!r.atEnd()) {
        r.readNext();
        if (r.hasError())
            break;
        if (r.isStartElement() && r.name() == QLatin1String("Field") && !r.attributes().isEmpty()) {
            w.writeStartElement(r.namespaceUri().toString(), r.name().toString());
            for (const QXmlStreamNamespaceDeclaration& ns : r.namespaceDeclarations())
                w.writeNamespace(ns.namespaceUri().toString(), ns.prefix().toString());
            QXmlStreamAttributes attributes = r.attributes();
            const QXmlStreamAttribute first = attributes.front();
            attributes.front() = QXmlStreamAttribute(first.namespaceUri().toString(), first.name().toString(),
                                                     filledFieldName(first.value().toString(), names));
            w.writeAttributes(attributes);
        } else {
            w.writeCurrentToken(r);
        }
    }
    if (r.hasError()) {
        if (error)
            *error = QStringLiteral("The template is not well-formed XML (line %1): %2")
                         .arg(r.lineNumber())
                         .arg(r.errorString());
        return {};
    }
    return out;
}

bool FillTemplateFields(const QString& templatePath, const TemplateFieldNames& names, QString* error)
{
    QFile in(templatePath);
    if (!QFileInfo(templatePath).isFile() || !in.open(QIODevice::ReadOnly)) {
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
