#include "document/CommonDialog.h"

#include "engine/DialogSupport.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace document {
namespace {

FileDialogHook& hook()
{
    static FileDialogHook h;
    return h;
}

// The extension of a filter entry of the toolkit's form, "File Zolvane (*.crv *.CRV)" -> "crv";
// empty for "All files (*)".
QString suffixOf(const QString& toolkitEntry)
{
    static const QRegularExpression first(QStringLiteral("\\(\\*\\.([^ )*?]+)"));
    const QRegularExpressionMatch m = first.match(toolkitEntry);
    return m.hasMatch() ? m.captured(1) : QString();
}

// A name typed without an extension gets the one of the chosen filter, as a save dialog does.
QString withSuffix(const QString& path, const QString& toolkitEntry)
{
    const QString suffix = suffixOf(toolkitEntry);
    if (suffix.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + suffix;
}

std::optional<QString> ask(const FileDialogRequest& r, QWidget* owner)
{
    const QString filter = CommonDialog::ToolkitFilter(r.filter);
    if (hook()) {
        std::optional<QString> answer = hook()(r);
        if (answer && r.save)
            answer = withSuffix(*answer, filter.section(QStringLiteral(";;"), 0, 0));
        return answer;
    }
    QString start = r.initDir;
    if (!r.fileName.isEmpty())
        start = r.initDir.isEmpty() ? r.fileName : QDir(r.initDir).filePath(r.fileName);
    QFileDialog dialog(owner, QString(), start, filter);
    dialog.setFileMode(r.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (r.save) {
        // The dialog adds the extension before it asks about replacing a file of that name.
        dialog.setDefaultSuffix(suffixOf(filter.section(QStringLiteral(";;"), 0, 0)));
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog](const QString& entry) { dialog.setDefaultSuffix(suffixOf(entry)); });
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString path = dialog.selectedFiles().constFirst();
    if (path.isEmpty())
        return std::nullopt;
    return r.save ? withSuffix(path, dialog.selectedNameFilter()) : path;
}

} // namespace

FileDialogHook setFileDialogHook(FileDialogHook h)
{
    FileDialogHook old = std::move(hook());
    hook() = std::move(h);
    return old;
}

bool CommonDialog::ShowOpen(QWidget* owner)
{
    const std::optional<QString> path = ask({false, FileName, Filter, InitDir}, owner);
    if (!path)
        return false;
    FileName = *path;
    return true;
}

bool CommonDialog::ShowSave(QWidget* owner)
{
    const std::optional<QString> path = ask({true, FileName, Filter, InitDir}, owner);
    if (!path)
        return false;
    FileName = *path;
    return true;
}

QString FilterDescription(const QString& description)
{
    // The filters are written as the menus give them, with the Italian name of "all files".
    if (description.trimmed().compare(QLatin1String("Tutti file"), Qt::CaseInsensitive) == 0)
        return engine::KeyText(QStringLiteral("ALLFILES"), QStringLiteral("All files"));
    return description;
}

QString CommonDialog::ToolkitFilter(const QString& filter)
{
    if (filter.isEmpty())
        return QString();
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    static const QRegularExpression parenthesis(QStringLiteral("\\s*\\([^)]*\\)\\s*$"));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts.at(i);
        description = FilterDescription(description.remove(parenthesis));
        QStringList patterns;
        for (const QString& p : parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // Files of other systems carry their extension in either case.
            const QString t = p.trimmed() == QLatin1String("*.*") ? QStringLiteral("*") : p.trimmed();
            patterns << t;
            if (t.toUpper() != t)
                patterns << t.toUpper();
        }
        out << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return out.join(QStringLiteral(";;"));
}

FileDialogRecorder::FileDialogRecorder()
{
    previous_ = setFileDialogHook([this](const FileDialogRequest& r) -> std::optional<QString> {
        asked_ << r;
        if (queue_.isEmpty())
            return std::nullopt;
        return queue_.takeFirst();
    });
}

FileDialogRecorder::~FileDialogRecorder() { setFileDialogHook(std::move(previous_)); }

} // namespace document
