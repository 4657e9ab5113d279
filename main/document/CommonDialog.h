#pragma once
// The common file dialog of the document commands and the imports: a file name, a filter in
// the "description|pattern|description|pattern" form, an initial folder, and an open and a
// save dialog whose answer is false when the user cancels. A hook lets tests and unattended
// runs answer instead of a person.
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace document {

struct FileDialogRequest {
    bool save = false;
    QString fileName;       // proposed name
    QString filter;         // as given, "File DXF (*.DXF)|*.dxf|..."
    QString initDir;
};

// The chosen path, or nothing for Cancel.
using FileDialogHook = std::function<std::optional<QString>(const FileDialogRequest&)>;
// Installs the hook (an empty function removes it); returns the previous one.
FileDialogHook setFileDialogHook(FileDialogHook hook);

class CommonDialog {
public:
    QString FileName;
    QString Filter;
    QString InitDir;

    // The open dialog (existing files only); false on Cancel. FileName holds the choice.
    bool ShowOpen(QWidget* owner = nullptr);
    // The save dialog, which asks before replacing an existing file; false on Cancel. A name
    // without an extension gets the one of the chosen filter ("session1" -> "session1.crv").
    bool ShowSave(QWidget* owner = nullptr);

    // The filter as the toolkit's dialog takes it: "File DXF (*.dxf *.DXF);;All files (*)".
    static QString ToolkitFilter(const QString& filter);
};

// A filter's description in the user's language: "Tutti file" becomes the language table's
// name of all files; other descriptions stay.
QString FilterDescription(const QString& description);

// Answers file dialogs from a queue and keeps what was asked; installs itself as the hook for
// its lifetime. An empty queue answers Cancel.
class FileDialogRecorder {
public:
    FileDialogRecorder();
    ~FileDialogRecorder();
    FileDialogRecorder(const FileDialogRecorder&) = delete;
    FileDialogRecorder& operator=(const FileDialogRecorder&) = delete;

    void queuePath(const QString& path) { queue_ << std::optional<QString>(path); }
    void queueCancel() { queue_ << std::optional<QString>(); }
    const QList<FileDialogRequest>& asked() const { return asked_; }

private:
    QList<std::optional<QString>> queue_;
    QList<FileDialogRequest> asked_;
    FileDialogHook previous_;
};

} // namespace document
