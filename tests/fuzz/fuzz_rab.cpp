// The RAB profile import.
#include "FuzzSupport.h"
#include "document/RabProfileReader.h"
#include "document/TextLines.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::FuzzWorld& w = fuzzsupport::world();
    std::vector<document::ImportedPoint> points;
    QString reason;
    document::TextLines lines;
    lines.openText(std::string_view(reinterpret_cast<const char*>(data), size));
    document::ReadRabProfile(lines, points, reason);
    (void)w;
    return 0;
}
