// The simulator's own part-program file: JSON with the path of the probe file and, per
// command, its type, the name given to it and every field as written.
#include "platform/meridel/MeridelError.h"
#include "platform/meridel/MeridelMembers.h"
#include "platform/meridel/sim/SimCore.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>

namespace meridel::sim {

void SaveSimProgram(const SimProgram& program, const QString& path)
{
    QJsonArray commands;
    for (const auto& c : program.commands) {
        QJsonArray fields;
        for (const auto& [key, f] : c->fields)
            fields.append(QJsonArray{key.first, key.second, int(f.kind), f.kind == SimField::Toggle ? QString::number(f.toggle) : f.text});
        commands.append(QJsonObject{{QStringLiteral("type"), c->type}, {QStringLiteral("auto"), c->autoName},
                                    {QStringLiteral("fields"), fields}});
    }
    const QJsonObject root{{QStringLiteral("format"), QStringLiteral("meridelsim-program 1")},
                           {QStringLiteral("probe"), program.probeFile},
                           {QStringLiteral("commands"), commands}};
    QSaveFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(root).toJson()) < 0 ||
        !file.commit())
        throw MeridelError(QStringLiteral("PartProgram"), meridel::program::Save,
                           QStringLiteral("cannot save %1: %2")
                               .arg(path, path.isEmpty() ? QStringLiteral("no path given") : file.errorString()));
}

std::shared_ptr<SimProgram> LoadSimProgram(const QString& path, qint64& nextCommandId)
{
    // "cannot open <path>: <reason>": the path and why, for the user to act on.
    const auto refuse = [&](const QString& why) {
        return MeridelError(QStringLiteral("PartPrograms"), programs::Open,
                            QStringLiteral("cannot open %1: %2").arg(path, why));
    };
    QFile file(path);
    if (path.isEmpty())
        throw refuse(QStringLiteral("no path given"));
    if (!file.open(QIODevice::ReadOnly))
        throw refuse(file.errorString());
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    const QJsonObject root = doc.object();
    if (error.error != QJsonParseError::NoError)
        throw refuse(QStringLiteral("not a part program (%1 at byte %2)").arg(error.errorString()).arg(error.offset));
    if (root.value(QStringLiteral("format")).toString() != QLatin1String("meridelsim-program 1"))
        throw refuse(QStringLiteral("not a part program (no \"meridelsim-program 1\" format)"));
    auto program = std::make_shared<SimProgram>();
    program->path = path;
    program->probeFile = root.value(QStringLiteral("probe")).toString();
    for (const QJsonValue& v : root.value(QStringLiteral("commands")).toArray()) {
        const QJsonObject o = v.toObject();
        auto c = std::make_shared<SimCommand>();
        c->id = nextCommandId++;
        c->type = o.value(QStringLiteral("type")).toInt();
        c->autoName = o.value(QStringLiteral("auto")).toString();
        for (const QJsonValue& fv : o.value(QStringLiteral("fields")).toArray()) {
            const QJsonArray a = fv.toArray();
            SimField f;
            f.kind = SimField::Kind(std::clamp(a.at(2).toInt(), 0, 2));
            f.text = a.at(3).toString();
            if (f.kind == SimField::Toggle) {
                f.toggle = f.text.toInt();
                f.text.clear();
            }
            c->fields[{a.at(0).toInt(), a.at(1).toInt()}] = f;
        }
        program->commands.push_back(c);
        // New features are numbered on from the highest number of their kind.
        const qsizetype digits = c->autoName.indexOf(QRegularExpression(QStringLiteral("\\d+$")));
        if (digits > 0) {
            int& n = program->autoNumbers[c->autoName.left(digits)];
            n = std::max(n, c->autoName.mid(digits).toInt());
        }
    }
    return program;
}

} // namespace meridel::sim
