// The XML dimension-export import.
#include "FuzzSupport.h"
#include "document/XmlDimExport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::FuzzWorld& w = fuzzsupport::world();
    document::DimExportFile file;
    QString reason;
    document::ReadDimExport(w.write(data, size, QStringLiteral("in.xml")), file, reason);
    return 0;
}
