#include "platform/meridel/MeridelWire.h"

#include "platform/meridel/MeridelServer.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

#include <functional>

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

namespace {

// A walk over a frame's payload in the layout QDataStream writes, before QDataStream reads it:
// QDataStream reserves room for a list from its count field, so a count that the bytes after it
// cannot hold (each item takes some bytes) would reserve gigabytes from a frame of 15 bytes.
// Every count and length is checked against the bytes left; nesting is bounded; a value type
// that no frame carries refuses the frame.
class FrameWalk {
public:
    explicit FrameWalk(const QByteArray& payload)
        : p_(reinterpret_cast<const uchar*>(payload.constData())), left_(static_cast<size_t>(payload.size()))
    {
    }

    bool skip(size_t n)
    {
        if (n > left_)
            return false;
        p_ += n;
        left_ -= n;
        return true;
    }
    bool count(quint32& n)
    {
        if (left_ < 4)
            return false;
        n = qFromBigEndian<quint32>(p_);
        p_ += 4;
        left_ -= 4;
        return true;
    }
    // A QString or QByteArray: its length in bytes, 0xFFFFFFFF for null.
    bool text()
    {
        quint32 n = 0;
        return count(n) && (n == 0xFFFFFFFFu || skip(n));
    }
    // A list of `itemBytes`-at-least items: the count must fit the bytes left.
    bool list(size_t itemBytes, const std::function<bool()>& item)
    {
        quint32 n = 0;
        if (!count(n) || static_cast<size_t>(n) > left_ / itemBytes)
            return false;
        for (quint32 i = 0; i < n; ++i)
            if (!item())
                return false;
        return true;
    }
    bool variantList(int depth)
    {
        return depth < kMaxDepth && list(kMinVariant, [&] { return variant(depth + 1); });
    }
    bool variant(int depth)
    {
        quint32 type = 0;
        if (depth >= kMaxDepth || !count(type) || !skip(1)) // the type, then the null flag
            return false;
        switch (type) {
        case QMetaType::UnknownType:
        case QMetaType::Nullptr:
            return true;
        case QMetaType::Bool:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            return skip(1);
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::QChar:
            return skip(2);
        case QMetaType::Int:
        case QMetaType::UInt:
            return skip(4);
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float: // written in double precision
            return skip(8);
        case QMetaType::QString:
        case QMetaType::QByteArray:
            return text();
        case QMetaType::QStringList:
            return list(4, [&] { return text(); });
        case QMetaType::QVariantList:
            return variantList(depth);
        case QMetaType::QVariantMap:
        case QMetaType::QVariantHash:
            return list(4 + kMinVariant, [&] { return text() && variant(depth + 1); });
        default:
            return false;
        }
    }

    size_t left() const { return left_; }

private:
    static constexpr size_t kMinVariant = 5; // type and null flag
    static constexpr int kMaxDepth = 32;
    const uchar* p_;
    size_t left_;
};

bool plausibleCall(const QByteArray& payload)
{
    FrameWalk w(payload);
    return w.skip(8 + 4) && w.variantList(0);
}

bool plausibleAnswer(const QByteArray& payload)
{
    FrameWalk w(payload);
    quint32 member = 0;
    return w.skip(1) && w.variant(0) && w.text() && w.count(member) && w.text();
}

} // namespace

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
    if (!plausibleCall(*payload)) {
        *broken = true;
        return std::nullopt;
    }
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
    if (!plausibleAnswer(*payload)) {
        *broken = true;
        return std::nullopt;
    }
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
