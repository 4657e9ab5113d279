#include "rotor/RotorDocumentKeeper.h"

#include "core/MainWindowLink.h"
#include "document/DocumentCommands.h"
#include "document/DocumentHost.h"
#include "document/DocumentReader.h"
#include "document/DocumentWriter.h"
#include "platform/paths/Paths.h"

#include <QCoreApplication>
#include <QFile>

namespace rotor {

RotorDocumentKeeper::~RotorDocumentKeeper()
{
    if (!file_.isEmpty())
        QFile::remove(file_);
}

bool RotorDocumentKeeper::keep(QString* why)
{
    QString folderError;
    const QString folder = platform::exchangeFolder(&folderError);
    if (folder.isEmpty()) {
        if (why)
            *why = folderError;
        return false;
    }
    const QString file = folder + QStringLiteral("rotor-run-document-%1.crv").arg(QCoreApplication::applicationPid());
    QString error;
    if (!document::FileSave(file, &error)) {
        if (why)
            *why = QStringLiteral("The document could not be kept before the run: ") + error;
        return false;
    }
    file_ = file;
    if (document::DocumentHost* host = document::documentHost())
        savedPath_ = host->SavedFName();
    return true;
}

bool RotorDocumentKeeper::restore(QString* why)
{
    if (file_.isEmpty())
        return false;
    document::DocumentContent content;
    if (!document::ReadDocument(file_, content, why))
        return false;
    document::CreateNew(false);
    if (document::DocumentHost* host = document::documentHost())
        host->SavedFName() = savedPath_;
    document::ApplyDocument(std::move(content), false);
    if (core::MainWindowLink* main = core::mainWindow())
        main->List_UpDate();
    return true;
}

} // namespace rotor
