// The ASCII interpretation of a text of columns.
#include "FuzzSupport.h"
#include "document/AsciiInterpreter.h"

#include <atomic>
#include <limits>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::FuzzWorld& w = fuzzsupport::world();
    // The first byte picks the separator, the rest is the text.
    if (size == 0)
        return 0;
    static const char* const separators[] = {",", ";", " ", "Tab"};
    document::AsciiInterpretation how;
    how.columns = {1, 2, 3};
    how.fields = {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")};
    how.decimalSeparator = (data[0] & 4) ? QStringLiteral(",") : QStringLiteral(".");
    how.valueSeparator = document::ValueSeparatorOf(QLatin1String(separators[data[0] & 3]));
    if (data[0] & 8)
        how.fields = {QStringLiteral("R"), QStringLiteral("A"), QStringLiteral("Z")};
    std::vector<document::AsciiPoint> points;
    std::atomic<bool> cancel {false};
    document::InterpretAsciiText(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1), 1,
                                 std::numeric_limits<qint64>::max(), how, (data[0] & 16) != 0, points, cancel, {});
    (void)w;
    return 0;
}
