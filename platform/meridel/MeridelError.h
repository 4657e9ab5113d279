#pragma once
// The one failure of the automation objects: which object, which member, and why. Every call
// that the measuring software refuses or cannot answer throws it.
#include <QString>

#include <stdexcept>

namespace meridel {

class MeridelError : public std::runtime_error {
public:
    MeridelError(QString object, int member, QString cause);

    const QString& object() const { return object_; }
    int member() const { return member_; }
    const QString& cause() const { return cause_; }
    // "Command member 22: there is no next command".
    QString describe() const;

private:
    QString object_;
    int member_;
    QString cause_;
};

} // namespace meridel
