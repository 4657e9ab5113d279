// Script and external commands of the simulated measuring software. An external command (175)
// runs its command line (field 245), split at blanks outside double quotes, without a shell. A
// script command (12346) runs the script of field 152 by its file name, which must exist:
//   RecallZL.bas    starts Zolvane of the script's folder with argument 1 ("/macro=...");
//   ScansToCsv.bas  writes the scans of argument 1 (names joined by ",") to the file of
//                   argument 2, a line "SCAN," and the columns of argument 3, then one line per
//                   point: the scan name and its values (XM, YM, ZM measured position; I, J, K
//                   measured direction; T the deviation);
//   ScansToTVX.bas  writes them as a Travex point file: "$ELE (NAM=name,TYP=APT)", rows
//                   x, y, z, i, j, k, deviation, "$END".
// Arguments arrive as the part program holds them: one pair of enclosing quotes is dropped and
// doubled quotes inside become one. A program that cannot start, fails or outlasts the time
// limit fails the run, as does a file that cannot be written.
#include "platform/meridel/sim/SimCore.h"

#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>

namespace meridel::sim {

namespace {

QString simScriptUnquote(QString text)
{
    text = text.trimmed();
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        text = text.mid(1, text.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return text;
}

QString simScriptNumber(double v) { return QString::number(v, 'g', 15); }

void simScriptRunProgram(const QString& program, const QStringList& arguments, int timeoutMs)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.start();
    if (!process.waitForStarted())
        throw SimRunFailure(QStringLiteral("%1 cannot be started: %2").arg(program, process.errorString()).toStdString());
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        throw SimRunFailure(QStringLiteral("%1 did not end in time").arg(program).toStdString());
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw SimRunFailure(QStringLiteral("%1 ended with code %2").arg(program).arg(process.exitCode()).toStdString());
}

void simScriptWrite(const QString& path, const QByteArray& data)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        throw SimRunFailure(QStringLiteral("%1 cannot be written").arg(path).toStdString());
}

} // namespace

void SimCore::executeExternal(SimCommand& c)
{
    const QStringList parts = QProcess::splitCommand(c.text(245));
    if (parts.isEmpty())
        throw SimRunFailure("the external command is empty");
    simScriptRunProgram(parts.front(), parts.mid(1), programTimeoutMs);
}

void SimCore::executeScript(SimProgram& program, SimCommand& c)
{
    const QString script = c.text(152, 1);
    const QFileInfo info(script);
    if (!info.isFile())
        throw SimRunFailure(QStringLiteral("the script %1 does not exist").arg(script).toStdString());
    QStringList args;
    for (int i = 1; c.has(134, i); ++i)
        args << simScriptUnquote(c.text(134, i));
    const QString name = info.fileName();
    if (name.compare(QLatin1String("RecallZL.bas"), Qt::CaseInsensitive) == 0) {
        QStringList zolvaneArgs;
        if (!args.value(0).isEmpty())
            zolvaneArgs << args.value(0);
        simScriptRunProgram(info.absolutePath() + QStringLiteral("/Zolvane"), zolvaneArgs, programTimeoutMs);
        return;
    }
    const bool csv = name.compare(QLatin1String("ScansToCsv.bas"), Qt::CaseInsensitive) == 0;
    if (!csv && name.compare(QLatin1String("ScansToTVX.bas"), Qt::CaseInsensitive) != 0)
        throw SimRunFailure(QStringLiteral("the script %1 is not known").arg(name).toStdString());
    const QStringList scans = args.value(0).split(QLatin1Char(','), Qt::SkipEmptyParts);
    const QStringList columns = args.value(2).split(QLatin1Char(','), Qt::SkipEmptyParts);
    QByteArray out;
    if (csv)
        out += "SCAN," + columns.join(QLatin1Char(',')).toUtf8() + "\r\n";
    for (const QString& scanName : scans) {
        const auto scan = program.find(scanName.trimmed());
        if (!scan || !scan->measured)
            throw SimRunFailure(QStringLiteral("the scan %1 has not been measured").arg(scanName).toStdString());
        // The deviations stand in the scan body after a start-of-scan command.
        const int at = program.indexOf(scan.get());
        const SimCommand* body = scan->type == 211 && at + 1 < int(program.commands.size())
                                     ? program.commands[size_t(at + 1)].get()
                                     : scan.get();
        if (!csv)
            out += "$ELE (NAM=" + scan->name().toUtf8() + ",TYP=APT)\r\n";
        for (size_t k = 0; k < scan->hits.size(); ++k) {
            const SimHit& h = scan->hits[k];
            const double deviation = body->text(345, int(k) + 1).toDouble();
            QStringList row;
            if (csv) {
                row << scan->name();
                for (const QString& column : columns) {
                    const QString col = column.trimmed().toUpper();
                    const double v = col == QLatin1String("XM")  ? h.measured[0]
                                     : col == QLatin1String("YM") ? h.measured[1]
                                     : col == QLatin1String("ZM") ? h.measured[2]
                                     : col == QLatin1String("I")  ? h.measuredDir[0]
                                     : col == QLatin1String("J")  ? h.measuredDir[1]
                                     : col == QLatin1String("K")  ? h.measuredDir[2]
                                     : col == QLatin1String("T")  ? deviation
                                                                  : 0;
                    row << simScriptNumber(v);
                }
            } else {
                for (double v : {h.measured[0], h.measured[1], h.measured[2], h.measuredDir[0], h.measuredDir[1],
                                 h.measuredDir[2], deviation})
                    row << simScriptNumber(v);
            }
            out += row.join(QLatin1Char(',')).toUtf8() + "\r\n";
        }
        if (!csv)
            out += "$END\r\n";
    }
    simScriptWrite(args.value(1), out);
}

} // namespace meridel::sim
