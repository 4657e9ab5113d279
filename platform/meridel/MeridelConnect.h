#pragma once
// Reaching the measuring software: the automation object by its program identifier. A server
// installed in this process (tests) answers first; otherwise the simulator program's socket
// in the private exchange folder. Nothing is started: when nobody answers, the call throws.
//
//   meridel::MrdApplication app = meridel::CreateApplication(QStringLiteral("MRDLRN.Application"));
//   int open = app.programs().count();
#include "platform/meridel/MeridelObjects.h"

#include <memory>

namespace meridel {

// Throws MeridelError when the measuring software does not answer or knows no such object.
MrdApplication CreateApplication(const QString& programId);

// Installs (or with nullptr removes) the server that answers in this process.
void SetInProcessServer(std::shared_ptr<MeridelServer> server);

// The socket of the simulator program: "meridel.sock" in the private exchange folder; empty
// when that folder cannot be made or checked.
QString SocketPath();

// Forwards every call to the simulator program through the socket; a broken connection
// throws and is not reopened by this object.
std::shared_ptr<MeridelServer> ConnectSocket(const QString& path, QString* error = nullptr);

} // namespace meridel
