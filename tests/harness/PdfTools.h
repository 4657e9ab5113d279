#pragma once
// Runs one of the PDF command-line tools (pdfinfo, pdftotext, pdftoppm) on a printed file and
// gives its standard output; empty when the tool failed or did not end within 30 s.
#include <QProcess>
#include <QString>
#include <QStringList>

inline QString RunPdfTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}
