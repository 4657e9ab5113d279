#include "core/UnattendedMessage.h"

#include "core/ProgramValues.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/paths/UserFolders.h"

#include <QDateTime>
#include <QFile>

#include <cstdio>

namespace core {

QString RunLogFile()
{
    const QString folder = platform::logFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("log.log");
}

void TellWithoutBox(const QString& text, const QString& prefix)
{
    const QString line = prefix + QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const QByteArray local = line.toLocal8Bit();
    std::fwrite(local.constData(), 1, static_cast<size_t>(local.size()), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);

    const QString log = RunLogFile();
    if (log.isEmpty())
        return;
    QFile f(log);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    f.write((QDateTime::currentDateTime().toString(Qt::ISODate) + QLatin1Char(' ') + line + QLatin1Char('\n')).toUtf8());
}

void TellMacroNote(const QString& text) { TellWithoutBox(text, QStringLiteral("Zolvane macro: ")); }

bool NobodyToClick() { return MacroUnattendedFlag || MacroRunningFlag; }

void TellUser(const QString& text)
{
    if (NobodyToClick())
        TellWithoutBox(text);
    else
        platform::MsgBox(text, platform::vbExclamation);
}

} // namespace core
