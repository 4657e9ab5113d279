#pragma once
// The engine writes why a calculation failed into its log ("Log.log" in the user's state
// folder, or beside the exchange files when that cannot be made). A run notes where the
// logs end before it starts and afterwards takes the error lines that the run added, so the
// user's message can say what the engine found wrong, and its notes on a result it made.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace engine {

class EngineLog {
public:
    EngineLog(const QString& programPath, const QString& exchangeFolder);
    // The messages of the "ERROR" lines written since construction (at most the last `max`).
    QStringList newErrors(int max = 3) const { return newLines(" - ERROR: ", max); }
    // The messages of the "NOTE" lines: what the engine tells the user about a result it made.
    QStringList newNotes(int max = 3) const { return newLines(" - NOTE: ", max); }

private:
    QStringList newLines(const QByteArray& marker, int max) const;

    struct Log {
        QString path;
        qint64 start = 0;
    };
    Log logs_[2];
};

} // namespace engine
