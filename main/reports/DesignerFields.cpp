#include "reports/DesignerFields.h"

#include "reports/ReportTemplate.h"

namespace reports {
namespace {

constexpr DesignerKind kDesignerKinds[kDesignerKindCount] = {
    {"Gra", "Graph_", "RTM203", "Graphical View", 8},   {"Tab", "Table_", "RTM204", "Dimenison Table", 9},
    {"Ima", "Image_", "RTM205", "Image", 10},            {"PTa", "PTable_", "RTM207", "Part Data Table", 11},
    {"Tex", "Text_", "RTM208", "Text", 12},              {"Box", "Box_", "RTM209", "Box", 13},
    {"XYT", "XYTable_", "RTM210", "Point Data Table", 14}};

const char* const kTextItems[] = {"Date / Time", "ZL Version", "File name", "Resource string"};
const char* const kTextArguments[] = {" & _Date_", " & _Version_", " & _File_"};

} // namespace

const DesignerKind* DesignerKinds() { return kDesignerKinds; }

const DesignerKind* DesignerKindOfButton(int button)
{
    for (const DesignerKind& k : kDesignerKinds)
        if (k.button == button)
            return &k;
    return nullptr;
}

QStringList DesignerPopupItems(const QString& kind, const QStringList& viewIds, const QStringList& curveNames)
{
    QStringList items;
    if (kind == QLatin1String("Gra"))
        return viewIds;
    if (kind == QLatin1String("Tab")) {
        for (int f = 0; f <= 9; ++f)
            items << QStringLiteral("Family %1").arg(f);
    } else if (kind == QLatin1String("PTa")) {
        items << QStringLiteral("6 Rows") << QStringLiteral("3 Rows") << QStringLiteral("2 Rows") << QStringLiteral("1 Row");
    } else if (kind == QLatin1String("Tex")) {
        for (const char* t : kTextItems)
            items << QString::fromLatin1(t);
    } else if (kind == QLatin1String("XYT")) {
        return curveNames;
    }
    return items;
}

QString DesignerInputPrompt(const QString& kind)
{
    if (kind == QLatin1String("Gra") || kind == QLatin1String("Tab"))
        return QStringLiteral("Input view name");
    if (kind == QLatin1String("PTa"))
        return QStringLiteral("Input number of rows");
    if (kind == QLatin1String("Tex"))
        return QStringLiteral("Input text");
    if (kind == QLatin1String("XYT"))
        return QStringLiteral("Input curve name");
    return QString();
}

QString DesignerResourcePrompt()
{
    return QStringLiteral("Input exactly the code of the language resource (from c1.csv file)");
}

QString DesignerChosenEntry(const QString& entry, const QString& kind, int index, const QString& item,
                            const QString& answer)
{
    const QString name = FieldKey(entry);
    const QString amp = QStringLiteral(" & ");
    if (kind == QLatin1String("Box"))
        return entry;
    if (kind == QLatin1String("Tex")) {
        if (index == 0)
            return name + amp + answer;
        if (index >= 1 && index <= 3)
            return name + QString::fromLatin1(kTextArguments[index - 1]);
        return name + QStringLiteral(" & _LangRes_") + answer;
    }
    if (kind == QLatin1String("Ima"))
        return name + amp + answer;
    const QString argument = index == 0 ? answer : item;
    return argument.isEmpty() ? name : name + amp + argument;
}

int DesignerFieldNumber(const QString& namePart)
{
    const int underscore = namePart.indexOf(QLatin1Char('_'));
    if (underscore < 0)
        return 0;
    bool ok = false;
    const int n = namePart.mid(underscore + 1).toInt(&ok);
    return ok ? n : 0;
}

QString DesignerImagePath(const QString& chosen, const QString& programFolder)
{
    QString folder = programFolder;
    while (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        folder.chop(1);
    QString path = chosen;
    if (!folder.isEmpty())
        path.remove(folder);
    return path;
}

} // namespace reports
