#include "export/ResultFileSupport.h"

#include "common/savefile/SaveFileWrite.h"
#include "core/AppSettings.h"
#include "core/MainWindowLink.h"
#include "core/modOthers_text.h"
#include "drawcontrol/Draw2D.h"
#include "engine/EngineReport.h"
#include "platform/numtext/NumText.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

namespace exports {
namespace {

std::function<QDateTime()>& exportClock()
{
    static std::function<QDateTime()> clock;
    return clock;
}

bool isControl(QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F || (c.unicode() >= 0x80 && c.unicode() < 0xA0); }

// The name as a message can show it: control characters as "?".
QString shownName(QString name)
{
    for (QChar& c : name)
        if (isControl(c))
            c = QLatin1Char('?');
    return name;
}

// Notes the current element; on leaving, redraws without zooming and makes it current again.
class CurrentElementKeeper {
public:
    CurrentElementKeeper() { name_ = core::mainWindow()->Draw2D1().GetPSeqName(); }
    ~CurrentElementKeeper()
    {
        core::MainWindowLink* main = core::mainWindow();
        if (!main)
            return;
        main->DrawP(false);
        if (!name_.isEmpty())
            main->Draw2D1().LoadPseqName(name_);
    }
    CurrentElementKeeper(const CurrentElementKeeper&) = delete;
    CurrentElementKeeper& operator=(const CurrentElementKeeper&) = delete;

private:
    QString name_;
};

// The characteristics `keep` accepts, each element's progress mark drawn at the y that `markY`
// gives for the characteristics collected so far.
std::vector<Characteristic> CollectResults(const std::function<bool(const Characteristic&)>& keep,
                                           const std::function<double(const std::vector<Characteristic>&)>& markY)
{
    std::vector<Characteristic> list;
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& draw = main->Draw2D1();
    std::function<void(const QString&)> mark;
    if (markY)
        mark = [&](const QString& name) {
            draw.DRAWSTR(0, markY(list), name, QStringLiteral("left"), QStringLiteral("up"), false);
        };
    WalkDimensionResults(
        draw,
        [&](const Characteristic& c) {
            if (keep(c))
                list.push_back(c);
        },
        mark);
    return list;
}

} // namespace

QString ResultNumber(double value, int decimals) { return numtext::Format(value, modOthers::DecimalsFormat(decimals)); }

int ProgramDecimals() { return core::AppSettings.Decimals; }

QDateTime ExportNow() { return exportClock() ? exportClock()() : QDateTime::currentDateTime(); }

void SetExportClock(std::function<QDateTime()> clock) { exportClock() = std::move(clock); }

QChar ShortDateSeparator()
{
    for (const QChar c : QLocale().dateFormat(QLocale::ShortFormat))
        if (!c.isLetterOrNumber() && !c.isSpace() && c != QLatin1Char('\''))
            return c;
    return QLatin1Char('/');
}

void AppendLine(QByteArray& out, const QString& line)
{
    out += line.toLatin1();
    out += "\r\n";
}

bool AcceptFileName(const QString& name, bool refuseQuote, bool latin1Only, QString* error)
{
    for (const QChar ch : name)
        if (isControl(ch) || (refuseQuote && ch == QLatin1Char('"')) || (latin1Only && ch.unicode() > 0xFF)) {
            *error = QStringLiteral("The name of the element \"%1\" holds a character the file cannot carry; nothing was written.")
                         .arg(shownName(name));
            return false;
        }
    return true;
}

bool AcceptExportNames(const std::vector<Characteristic>& list, bool refuseQuote, QString* error)
{
    for (const Characteristic& c : list)
        if (!AcceptFileName(c.name, refuseQuote, false, error))
            return false;
    return true;
}

bool WriteWholeFile(const QString& path, const QByteArray& data, QString* error)
{
    QSaveFile file(path);
    if (!savefile::Open(file) || !savefile::WriteAll(file, data) || !file.commit()) {
        *error = QStringLiteral("The file %1 could not be written: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

bool ReadWholeFile(const QString& path, QByteArray* content, QString* error)
{
    content->clear();
    if (!QFileInfo(path).isFile())
        return true;
    QFile old(path);
    if (!old.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("The file %1 could not be read: %2").arg(path, old.errorString());
        return false;
    }
    *content = old.readAll();
    return true;
}

bool AppendWholeBlock(const QString& path, const QByteArray& block, QString* error)
{
    QByteArray whole;
    return ReadWholeFile(path, &whole, error) && WriteWholeFile(path, whole + block, error);
}

bool WriteWholeFileThen(const QString& path, const QByteArray& data, const std::function<bool(QString*)>& second,
                        QString* error)
{
    QByteArray old;
    const bool existed = QFileInfo(path).isFile();
    if (!ReadWholeFile(path, &old, error) || !WriteWholeFile(path, data, error))
        return false;
    if (second(error))
        return true;
    QString ignored;
    if (existed)
        WriteWholeFile(path, old, &ignored);
    else
        QFile::remove(path);
    return false;
}

bool RunResultExport(const std::function<bool(const Characteristic&)>& keep,
                     const std::function<double(const std::vector<Characteristic>&)>& markY, bool refuseQuote,
                     const std::function<bool(const std::vector<Characteristic>&, QString*)>& write)
{
    CurrentElementKeeper keeper;
    const std::vector<Characteristic> list = CollectResults(keep, markY);
    QString error;
    if (!AcceptExportNames(list, refuseQuote, &error) || !write(list, &error)) {
        engine::ReportFailure(error, 48 /* vbExclamation */);
        return false;
    }
    return true;
}

double MarkAfterCount(const std::vector<Characteristic>& so) { return static_cast<double>(so.size() + 1); }

} // namespace exports
