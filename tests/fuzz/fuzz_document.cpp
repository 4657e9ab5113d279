// The document file, read as File > Open reads it.
#include "FuzzSupport.h"
#include "document/DocumentReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::FuzzWorld& w = fuzzsupport::world();
    document::DocumentContent content;
    QString error;
    document::ReadDocument(w.write(data, size, QStringLiteral("in.crv")), content, &error);
    return 0;
}
