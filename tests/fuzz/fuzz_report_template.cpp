// A report template, read as printing with a template reads it; every field it keeps lies
// within the ranges a page can print and each value taken in is named.
#include "reports/ReportTemplate.h"

#include <QByteArray>

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const reports::ReportTemplate t =
        reports::ReadTemplate(QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    const double limit = reports::kTemplatePlaceLimit;
    for (const reports::TemplateField& f : t.fields) {
        for (double v : {f.xOffset, f.yOffset, f.xSize, f.ySize})
            if (!std::isfinite(v) || std::fabs(v) > limit)
                std::abort();
        if (!std::isfinite(f.fontSize)
            || (f.fontSize != 0
                && (f.fontSize < reports::kTemplateMinFontSize || f.fontSize > reports::kTemplateMaxFontSize)))
            std::abort();
    }
    // A written template reads back to the same fields.
    if (t.readable && !(reports::ReadTemplate(reports::WriteTemplate(t)).fields == t.fields))
        std::abort();
    return 0;
}
