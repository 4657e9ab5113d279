#include "export/ResultFileSupport.h"

#include "common/savefile/SaveFileWrite.h"
#include "common/textparser/QuotedHead.h"
#include "core/AppSettings.h"
#include "core/MainWindowLink.h"
#include "core/PartData.h"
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
    // The marks are progress on the screen; never a figure on a printer, which would open a job.
    if (markY && draw.onScreen())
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

bool AcceptFileText(const QString& what, const QString& text, const FileTextRule& rule, QString* error)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        QString why;
        if (isControl(ch))
            why = QStringLiteral("a line break or another control character (\"%1\") would break its lines")
                      .arg(textparser::QuotedHead(QStringView(text).mid(i, 1)));
        else if (ch.unicode() > 0xFF)
            why = QStringLiteral("\"%1\" lies outside its code page (Latin-1) and would be written as \"?\"")
                      .arg(ch.isHighSurrogate() && i + 1 < text.size() ? text.mid(i, 2) : QString(ch));
        else if (rule.separators.contains(ch))
            why = QStringLiteral("\"%1\" separates its fields: a reader would take the rest for the next field").arg(ch);
        if (why.isEmpty())
            continue;
        *error = QStringLiteral("%1 cannot carry %2: %3. Nothing was written.")
                     .arg(rule.format, what, why);
        error->replace(0, 1, error->at(0).toUpper());
        return false;
    }
    return true;
}

QString ElementNameWhat(const QString& name)
{
    return QStringLiteral("the name of the element \"%1\"").arg(textparser::QuotedHead(name));
}

bool AcceptExportNames(const std::vector<Characteristic>& list, const FileTextRule& rule, QString* error)
{
    for (const Characteristic& c : list)
        if (!AcceptFileText(ElementNameWhat(c.name), c.name, rule, error))
            return false;
    return true;
}

std::vector<FileText> PartDataFileTexts()
{
    const core::PartDataTexts& p = core::PartData;
    return {{QStringLiteral("the part name"), p.PartName},     {QStringLiteral("the drawing"), p.Drawing},
            {QStringLiteral("the order number"), p.Order},     {QStringLiteral("the part number"), p.PartNumber},
            {QStringLiteral("the operator"), p.Operator},      {QStringLiteral("the note"), p.Note},
            {QStringLiteral("the document's date"), core::DocumentDate},
            {QStringLiteral("the document's time"), core::DocumentTime}};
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
                     const std::function<double(const std::vector<Characteristic>&)>& markY, const FileTextRule& rule,
                     const std::vector<FileText>& texts,
                     const std::function<bool(const std::vector<Characteristic>&, QString*)>& write)
{
    CurrentElementKeeper keeper;
    const std::vector<Characteristic> list = CollectResults(keep, markY);
    QString error;
    bool accepted = AcceptExportNames(list, rule, &error);
    for (size_t i = 0; accepted && i < texts.size(); ++i)
        accepted = AcceptFileText(QStringLiteral("%1 \"%2\"").arg(texts[i].what, textparser::QuotedHead(texts[i].text)),
                                  texts[i].text, FileTextRule{rule.format, QString()}, &error);
    if (!accepted || !write(list, &error)) {
        engine::ReportFailure(error, 48 /* vbExclamation */);
        return false;
    }
    return true;
}

double MarkAfterCount(const std::vector<Characteristic>& so) { return static_cast<double>(so.size() + 1); }

} // namespace exports
