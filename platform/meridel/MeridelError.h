#pragma once
// The one failure of the automation objects: which object, which member, and why. Every call
// that the measuring software refuses or cannot answer throws it; `failure()` tells a refusal
// (the software answered with an error) from a software that is not there, did not answer in
// time, dropped the connection or whose call the user cancelled.
#include <QString>

#include <stdexcept>

namespace meridel {

enum class MeridelFailure { Refused, NotRunning, NoAnswer, Lost, Cancelled };

class MeridelError : public std::runtime_error {
public:
    MeridelError(QString object, int member, QString cause, MeridelFailure failure = MeridelFailure::Refused);

    const QString& object() const { return object_; }
    int member() const { return member_; }
    const QString& cause() const { return cause_; }
    MeridelFailure failure() const { return failure_; }
    // "Command member 22: there is no next command".
    QString describe() const;

private:
    QString object_;
    int member_;
    QString cause_;
    MeridelFailure failure_;
};

} // namespace meridel
