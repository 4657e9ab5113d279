#include "platform/meridel/MeridelWire.h"

#include "platform/meridel/MeridelServer.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

namespace meridel {

QVariant ObjectRef(qint64 handle)
{
    QVariantMap m;
    m.insert(QStringLiteral("mrdobj"), handle);
    return m;
}

qint64 RefHandle(const QVariant& value, bool* isRef)
{
    const bool ref = value.typeId() == QMetaType::QVariantMap && value.toMap().contains(QStringLiteral("mrdobj"));
    if (isRef)
        *isRef = ref;
    return ref ? value.toMap().value(QStringLiteral("mrdobj")).toLongLong() : 0;
}

static QByteArray meridelFrame(const QByteArray& payload)
{
    QByteArray out(4, '\0');
    qToBigEndian<qint32>(qint32(payload.size()), out.data());
    return out + payload;
}

// The payload of the first whole frame, taken off the buffer.
static std::optional<QByteArray> meridelTakeFrame(QByteArray& buffer, bool* broken)
{
    *broken = false;
    if (buffer.size() < 4)
        return std::nullopt;
    const qint32 size = qFromBigEndian<qint32>(buffer.constData());
    if (size < 0 || size > kMaxFrame) {
        *broken = true;
        return std::nullopt;
    }
    if (buffer.size() < 4 + size)
        return std::nullopt;
    QByteArray payload = buffer.mid(4, size);
    buffer.remove(0, 4 + size);
    return payload;
}

QByteArray EncodeCall(const WireCall& call)
{
    QByteArray payload;
    QDataStream s(&payload, QIODevice::WriteOnly);
    s << call.object << call.member << call.args;
    return meridelFrame(payload);
}

QByteArray EncodeAnswer(const WireAnswer& answer)
{
    QByteArray payload;
    QDataStream s(&payload, QIODevice::WriteOnly);
    s << answer.ok << answer.value << answer.object << answer.member << answer.cause;
    return meridelFrame(payload);
}

std::optional<WireCall> TakeCall(QByteArray& buffer, bool* broken)
{
    const auto payload = meridelTakeFrame(buffer, broken);
    if (!payload)
        return std::nullopt;
    WireCall call;
    QDataStream s(*payload);
    s >> call.object >> call.member >> call.args;
    if (s.status() != QDataStream::Ok) {
        *broken = true;
        return std::nullopt;
    }
    return call;
}

std::optional<WireAnswer> TakeAnswer(QByteArray& buffer, bool* broken)
{
    const auto payload = meridelTakeFrame(buffer, broken);
    if (!payload)
        return std::nullopt;
    WireAnswer a;
    QDataStream s(*payload);
    s >> a.ok >> a.value >> a.object >> a.member >> a.cause;
    if (s.status() != QDataStream::Ok) {
        *broken = true;
        return std::nullopt;
    }
    return a;
}

} // namespace meridel
