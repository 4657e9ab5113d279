#include "common/cmdline/ToolCommandLine.h"

#include <QFileInfo>
#include <QLocale>
#include <QStringList>

#include <cmath>
#include <cstdio>

namespace cmdline {
namespace {

// The program's name as started, for messages and the usage line.
QString& toolName()
{
    static QString name;
    return name;
}

// Without an application object the parser cannot know the program's name.
QString usageText(const QCommandLineParser& parser)
{
    QString text = parser.helpText();
    text.replace(QStringLiteral("<executable_name>"), toolName());
    return text;
}

void print(std::FILE* to, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), to);
    std::fflush(to);
}

} // namespace

int ParseToolLine(QCommandLineParser& parser, int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    toolName() = arguments.isEmpty() ? QString() : QFileInfo(arguments.constFirst()).fileName();
    const QCommandLineOption help = parser.addHelpOption();
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (!parser.parse(arguments))
        return RefuseToolLine(parser, parser.errorText());
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        print(stdout, usageText(parser));
        return 0;
    }
    if (!parser.positionalArguments().isEmpty())
        return RefuseToolLine(parser, QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().constFirst()));
    return -1;
}

int RefuseToolLine(const QCommandLineParser& parser, const QString& message)
{
    print(stderr, toolName() + QStringLiteral(": ") + message + QStringLiteral("\n\n") + usageText(parser));
    return 2;
}

bool FiniteValue(const QString& text, double* value)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}

bool WholeValue(const QString& text, qint64 lowest, qint64 highest, qint64* value)
{
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok, 10);
    if (!ok || v < lowest || v > highest)
        return false;
    *value = v;
    return true;
}

} // namespace cmdline
