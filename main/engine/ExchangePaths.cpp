#include "engine/ExchangePaths.h"

#include "core/ProgramValues.h"
#include "platform/paths/Paths.h"

namespace engine {

bool exchangePaths(ExchangePaths& paths, QString* error)
{
    QString why;
    paths.folder = platform::exchangeFolder(&why);
    if (paths.folder.isEmpty()) {
        if (error)
            *error = QStringLiteral("The private folder of the engine files cannot be used: ") + why;
        return false;
    }
    return true;
}

QString curveProgramPath()
{
    const QString folder = core::ProgramFolder.isEmpty() ? platform::programFolder() : core::ProgramFolder;
    return platform::joinPath(folder, QStringLiteral("curve"));
}

} // namespace engine
