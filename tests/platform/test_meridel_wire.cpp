// The frames of the measuring-software link: what one side encodes the other takes whole, and a
// frame whose counts its bytes cannot hold is refused before anything is reserved for it.
#include "platform/meridel/MeridelWire.h"

#include <gtest/gtest.h>

#include <QtEndian>

using namespace meridel;

namespace {

QByteArray framed(const QByteArray& payload)
{
    QByteArray out(4, '\0');
    qToBigEndian<qint32>(qint32(payload.size()), out.data());
    return out + payload;
}

QByteArray be32(quint32 v)
{
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(v, out.data());
    return out;
}

} // namespace

TEST(MeridelWire, CallsAndAnswersComeBackWhole)
{
    WireCall call;
    call.object = 1234567890123;
    call.member = 17;
    QVariantMap ref;
    ref.insert(QStringLiteral("mrdobj"), qint64(5));
    call.args = {QVariant(), true, 3, 2.5, 1.5f, QStringLiteral("Müller"), QStringList{"a", "b"}, QByteArray("xy"),
                 QVariantList{1, QVariantList{QStringLiteral("deep")}}, ref};
    QByteArray buffer = EncodeCall(call) + EncodeCall(call).left(7); // the second one incomplete
    bool broken = true;
    const std::optional<WireCall> got = TakeCall(buffer, &broken);
    ASSERT_TRUE(got);
    EXPECT_FALSE(broken);
    EXPECT_EQ(got->object, call.object);
    EXPECT_EQ(got->member, call.member);
    EXPECT_EQ(got->args, call.args);
    EXPECT_FALSE(TakeCall(buffer, &broken));
    EXPECT_FALSE(broken) << "an incomplete frame waits for its rest";

    WireAnswer answer;
    answer.ok = false;
    answer.value = QVariantList{1.0, QStringLiteral("x")};
    answer.object = QStringLiteral("Machine");
    answer.member = 4;
    answer.cause = QStringLiteral("no probe");
    buffer = EncodeAnswer(answer);
    const std::optional<WireAnswer> back = TakeAnswer(buffer, &broken);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ok, false);
    EXPECT_EQ(back->value, answer.value);
    EXPECT_EQ(back->object, answer.object);
    EXPECT_EQ(back->member, answer.member);
    EXPECT_EQ(back->cause, answer.cause);
}

// A 15-byte answer whose list count asks for four thousand million values reserved 128 GB.
TEST(MeridelWire, CountsTheFrameCannotHoldAreRefused)
{
    const QByteArray listHead = be32(QMetaType::QVariantList) + QByteArray(1, '\0');
    const struct {
        const char* what;
        QByteArray payload;
        bool call;
    } cases[] = {
        {"answer: a list of 0xFFFFFFF0 values", QByteArray(1, '\1') + listHead + be32(0xFFFFFFF0u) + QByteArray(1, '\0'), false},
        {"answer: a string longer than the frame", QByteArray(1, '\1') + be32(QMetaType::QString) + QByteArray(1, '\0') + be32(1000), false},
        {"answer: a map of 2^31 entries", QByteArray(1, '\1') + be32(QMetaType::QVariantMap) + QByteArray(1, '\0') + be32(0x80000000u), false},
        {"call: 2^30 arguments", QByteArray(12, '\0') + be32(0x40000000u), true},
        {"call: a string list of 2^28 texts", QByteArray(12, '\0') + be32(1) + be32(QMetaType::QStringList) + QByteArray(1, '\0') + be32(0x10000000u), true},
        {"call: a value of a type no frame carries", QByteArray(12, '\0') + be32(1) + be32(QMetaType::QImage) + QByteArray(1, '\0'), true},
        {"call: lists nested 100 deep", QByteArray(12, '\0') + be32(1) + [&] {
             QByteArray nest;
             for (int i = 0; i < 100; ++i)
                 nest += listHead + be32(1);
             return nest;
         }(), true},
    };
    for (const auto& c : cases) {
        QByteArray buffer = framed(c.payload);
        bool broken = false;
        if (c.call)
            EXPECT_FALSE(TakeCall(buffer, &broken)) << c.what;
        else
            EXPECT_FALSE(TakeAnswer(buffer, &broken)) << c.what;
        EXPECT_TRUE(broken) << c.what;
    }
    EXPECT_EQ(framed(cases[0].payload).size(), 15);
}
