#pragma once
// The frames between the socket client and the simulator program: a 32-bit length, then a
// QDataStream of the call (handle, member, arguments) or of the answer (value, or the failing
// object, member and cause).
#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>

namespace meridel {

struct WireCall {
    qint64 object = 0;
    qint32 member = 0;
    QVariantList args;
};

struct WireAnswer {
    bool ok = true;
    QVariant value;
    QString object;  // when !ok
    qint32 member = 0;
    QString cause;
};

QByteArray EncodeCall(const WireCall& call);
QByteArray EncodeAnswer(const WireAnswer& answer);
// Takes one whole frame from the front of buffer; nothing while the frame is incomplete.
// A frame that cannot be read gives *broken = true.
std::optional<WireCall> TakeCall(QByteArray& buffer, bool* broken);
std::optional<WireAnswer> TakeAnswer(QByteArray& buffer, bool* broken);

// Frames longer than this are refused (the longest real one is a few kilobytes).
constexpr qint32 kMaxFrame = 64 * 1024 * 1024;

} // namespace meridel
