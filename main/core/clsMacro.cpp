#include "core/clsMacro.h"

#include "common/savefile/SaveFileWrite.h"
#include "common/textparser/TextEncoding.h"
#include "core/MacroTree.h"
#include "core/MainWindowLink.h"
#include "platform/numtext/NumText.h"

#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

const QString kStart = QStringLiteral("Start");
const QString kEnd = QStringLiteral("End");
const QString kCrLf = QStringLiteral("\r\n");
const QString kRoot = QStringLiteral("Macro");

// A number by the user's locale rules (thousands separators included).
bool isLocaleNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    QLocale().toDouble(t, &ok);
    return ok;
}

// One file line: the fields split at every ",", trimmed; fields after the eleventh are ignored.
clsCommand commandFromLine(const QString& line)
{
    clsCommand c;
    const QStringList fields = line.split(QLatin1Char(','));
    c.CommandName = fields.value(0).trimmed();
    for (int k = 1; k <= 10 && k < fields.size(); ++k)
        c.Arg(k) = fields[k].trimmed();
    return c;
}

// The file's lines; a final line end does not start another line.
QStringList splitLines(const QString& text)
{
    QStringList lines;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) {
            lines.append(current);
            current.clear();
            if (ch == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
        } else {
            current += ch;
        }
    }
    if (!current.isEmpty())
        lines.append(current);
    return lines;
}

// Files written elsewhere may be in an 8-bit code page rather than UTF-8.
QString decodeFile(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

} // namespace

clsMacro::clsMacro() : lines_(Qt::CaseInsensitive), decimalSeparator_(numtext::DecimalSeparator()) {}

int clsMacro::CountCommands1() const
{
    int n = 0;
    for (const auto& e : lines_)
        if (e.value.command.Arg1 == kEnd)
            ++n;
    return n;
}

void clsMacro::AddCommand(const QString& ComName, const QString& Arg1, const QString& Arg2, const QString& Arg3,
                          const QString& Arg4, const QString& Arg5, const QString& Arg6, const QString& Arg7,
                          const QString& Arg8, const QString& Arg9, const QString& Arg10)
{
    const QString name = ComName.trimmed();
    if (openBlock_.isEmpty())
        openBlock_ = name;
    if (name != openBlock_)
        return; // an inner command of the open block
    if (Arg1 == kEnd)
        openBlock_.clear();

    Line line{clsCommand{ComName, Arg1, Arg2, Arg3, Arg4, Arg5, Arg6, Arg7, Arg8, Arg9, Arg10}, QString(), true};

    QString fileArgs[11];
    int last = 0;
    for (int k = 1; k <= 10; ++k) {
        QString a = line.command.Arg(k);
        if (isLocaleNumber(a))
            a.replace(decimalSeparator_, QLatin1Char('.'));
        fileArgs[k] = a;
        if (!a.isEmpty())
            last = k;
    }
    QString text = ComName + QLatin1Char(',') + fileArgs[1];
    const int upTo = last == 0 ? 10 : last;
    for (int k = 2; k <= upTo; ++k)
        text += QLatin1Char(',') + fileArgs[k];
    line.text = text;
    CmdBufr += text + kCrLf;
    lines_.Add(std::move(line));

    if (Arg1 == kEnd) {
        if (core::MainWindowLink* main = core::mainWindow(); main && ShowsInMacroWindow)
            if (core::MacroWindow* dialog = main->MacroDialog())
                AddToTree(ComName, dialog->TreeView1(), *dialog);
    }
}

int clsMacro::AddToTree(const QString& ComName, core::MacroTree& MyTree, core::MacroWindow& MyForm) const
{
    if (MyTree.NodeCount() == 0) {
        MyTree.Clear();
        MyTree.AddRoot(kRoot, kRoot);
    }
    MyTree.AddChild(kRoot, ComName);
    const int n = CountCommands1();
    MyForm.SetCaption(QStringLiteral("Macro (%1)").arg(n));
    return n;
}

void clsMacro::FillTree(core::MacroTree& MyTree) const
{
    MyTree.Clear();
    MyTree.AddRoot(kRoot, kRoot);
    for (int p = 1; p <= CountCommands(); ++p) {
        if (endsMacro(p))
            break;
        const clsCommand& c = Command(p);
        if (c.Arg1 == kEnd)
            MyTree.AddChild(kRoot, c.CommandName);
    }
}

int clsMacro::blockStart(int Index) const
{
    // The counter is raised at each "Start" line before the comparison, so tree position n + 1
    // meets the n-th "Start" line; the root (position 1) meets the first line.
    int counter = 1;
    for (int p = 1; p <= CountCommands(); ++p) {
        if (Command(p).Arg1 == kStart)
            ++counter;
        if (counter >= Index || endsMacro(p))
            return p;
    }
    return 0;
}

clsCommand clsMacro::GetMacroCommand(int Index) const
{
    const int p = blockStart(Index);
    return p > 0 ? Command(p) : clsCommand();
}

int clsMacro::RemoveMacroCommand(int Index)
{
    const int first = blockStart(Index);
    if (first == 0 || endsMacro(first))
        return 0;
    int last = 0;
    for (int p = first; p <= CountCommands() && last == 0; ++p)
        if (Command(p).Arg1 == kEnd)
            last = p;
    if (last == 0)
        return 0;
    for (int p = last; p >= first; --p)
        lines_.Remove(p);

    // The saved macro is the buffer: it must lose the block too.
    rebuildBuffer();
    return 0;
}

void clsMacro::rebuildBuffer()
{
    CmdBufr.clear();
    for (const auto& e : lines_)
        if (e.value.buffered)
            CmdBufr += e.value.text + kCrLf;
}

void clsMacro::DropLinesAfter(int count)
{
    if (count < 0 || count >= CountCommands())
        return;
    for (int p = CountCommands(); p > count; --p)
        lines_.Remove(p);
    rebuildBuffer();
    // The block left open, if the lines kept end inside one.
    openBlock_.clear();
    for (int p = 1; p <= CountCommands(); ++p) {
        const clsCommand& c = Command(p);
        if (c.Arg1 == kStart)
            openBlock_ = c.CommandName.trimmed();
        else if (c.Arg1 == kEnd)
            openBlock_.clear();
    }
    if (core::MainWindowLink* main = core::mainWindow(); main && ShowsInMacroWindow)
        if (core::MacroWindow* dialog = main->MacroDialog()) {
            FillTree(dialog->TreeView1());
            dialog->SetCaption(QStringLiteral("Macro (%1)").arg(CountCommands1()));
        }
}

bool clsMacro::LoadFromFile(const QString& FileName, QString* error)
{
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly))
        return fail(f.errorString());
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return fail(f.errorString());
    // UTF-16, UTF-32 and binary content are named, not played as lines of odd letters.
    if (const std::string why = textparser::UnreadableTextReason(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
        !why.empty())
        return fail(QString::fromStdString(why));
    const QString text = decodeFile(bytes);

    CmdBufr.clear();
    for (auto& e : lines_)
        e.value.buffered = false;
    for (const QString& raw : splitLines(text)) {
        const bool buffered = !raw.isEmpty();
        if (buffered)
            CmdBufr += raw + kCrLf;
        lines_.Add(Line{commandFromLine(raw), raw, buffered});
    }
    return true;
}

bool clsMacro::SaveToFile(const QString& FileName, QString* error) const
{
    QSaveFile f(FileName);
    if (savefile::Open(f) && savefile::WriteAll(f, (CmdBufr + kCrLf).toUtf8()) && f.commit())
        return true;
    if (error)
        *error = f.errorString();
    return false;
}
