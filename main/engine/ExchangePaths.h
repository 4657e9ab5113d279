#pragma once
// The four exchange files of the engine program in the private folder: parameters and input
// elements written here, the result and the end flag written by the engine.
#include <QString>

namespace engine {

struct ExchangePaths {
    QString folder; // with a trailing "/"

    QString parameterFile() const { return folder + QStringLiteral("2dpar.dat"); }
    QString inputFile() const { return folder + QStringLiteral("2dinp.dat"); }
    QString outputFile() const { return folder + QStringLiteral("2dout.dat"); }
    QString endFile() const { return folder + QStringLiteral("2dend.dat"); }
    // Held while one call uses the four files (CallEngine).
    QString lockFile() const { return folder + QStringLiteral("2dfiles.lck"); }
};

// The paths in the private exchange folder (created and checked); false with the reason when
// the folder is refused.
bool exchangePaths(ExchangePaths& paths, QString* error = nullptr);

// The engine program: "curve" in the program folder (the one the start-up noted, else the
// folder of the running executable).
QString curveProgramPath();

} // namespace engine
