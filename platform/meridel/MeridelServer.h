#pragma once
// What answers the automation calls: the simulator core in this process, or the socket client
// that forwards to the simulator program. Objects travel as references (a handle the server
// gave out); a refused call throws MeridelError.
#include <QVariant>
#include <QVariantList>

namespace meridel {

// The handle of the object that creates the application ("MRDLRN.Application" as argument).
constexpr qint64 kCreator = 0;

class MeridelServer {
public:
    virtual ~MeridelServer() = default;
    virtual QVariant invoke(qint64 object, int member, const QVariantList& args) = 0;
};

// An object reference as a value: a map with the one key "mrdobj".
QVariant ObjectRef(qint64 handle);
// The handle of a reference; 0 (and false in *isRef) when the value is no reference.
qint64 RefHandle(const QVariant& value, bool* isRef = nullptr);

} // namespace meridel
