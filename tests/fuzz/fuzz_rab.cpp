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
    document::ReadRabProfile(document::SplitTextLines(QString::fromLatin1(reinterpret_cast<const char*>(data),
                                                                          static_cast<qsizetype>(size))),
                             points, reason);
    (void)w;
    return 0;
}
