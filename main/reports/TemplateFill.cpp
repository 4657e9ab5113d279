#include "reports/TemplateFill.h"

#include "export/ResultFileSupport.h"
#include "reports/ReportTemplate.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

namespace reports {

QByteArray FillTemplateText(const QByteArray& xml, const TemplateFieldNames& names, QString* error)
{
    QDomDocument doc;
    QString message;
    int line = 0, column = 0;
    if (!doc.setContent(xml, &message, &line, &column)) {
        if (error)
            *error = QStringLiteral("The template is not well-formed XML (line %1): %2").arg(line).arg(message);
        return {};
    }
    const QDomNodeList fields = doc.elementsByTagName(QStringLiteral("Field"));
    for (int i = 0; i < fields.count(); ++i) {
        const QDomNamedNodeMap attributes = fields.at(i).attributes();
        if (attributes.count() == 0)
            continue;
        QDomAttr first = attributes.item(0).toAttr();
        const QString key = FieldKey(first.value());
        for (const auto& [k, written] : names) {
            if (k == key) {
                first.setValue(written);
                break;
            }
        }
    }
    return doc.toByteArray(2);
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
