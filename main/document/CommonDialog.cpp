#include "document/CommonDialog.h"

#include <QFileDialog>
#include <QRegularExpression>
#include <QStringList>

namespace document {
namespace {

FileDialogHook& hook()
{
    static FileDialogHook h;
    return h;
}

std::optional<QString> ask(const FileDialogRequest& r, QWidget* owner)
{
    if (hook())
        return hook()(r);
    QString start = r.initDir;
    if (!r.fileName.isEmpty())
        start = r.initDir.isEmpty() ? r.fileName : QDir(r.initDir).filePath(r.fileName);
    const QString filter = CommonDialog::ToolkitFilter(r.filter);
    const QString path = r.save ? QFileDialog::getSaveFileName(owner, QString(), start, filter)
                                : QFileDialog::getOpenFileName(owner, QString(), start, filter);
    if (path.isEmpty())
        return std::nullopt;
    return path;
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

QString CommonDialog::ToolkitFilter(const QString& filter)
{
    if (filter.isEmpty())
        return QString();
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    static const QRegularExpression parenthesis(QStringLiteral("\\s*\\([^)]*\\)\\s*$"));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts.at(i);
        description.remove(parenthesis);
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
