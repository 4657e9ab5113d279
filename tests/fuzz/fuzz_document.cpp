// The document file, read as File > Open reads it; every value it accepts is finite (a value
// written "nan" or "inf" takes its default and is named), and no element holds more points than
// the file has lines.
#include "FuzzSupport.h"
#include "document/DocumentFormat.h"
#include "document/DocumentReader.h"

#include <cmath>
#include <cstdlib>

namespace {

void checkElement(const plotwerk::PSeq& e)
{
    for (int k = 0; k < static_cast<int>(document::kParameterNames.size()); ++k)
        if (!std::isfinite(document::parameter(e, k)))
            std::abort();
    for (double v : {e.Amp, e.UT, e.LT})
        if (!std::isfinite(v))
            std::abort();
    for (const plotwerk::Point& p : e.points())
        for (double v : {p.x, p.y, p.z, p.U, p.V, p.w, p.d, p.UT, p.LT})
            if (!std::isfinite(v))
                std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::FuzzWorld& w = fuzzsupport::world();
    document::DocumentContent content;
    QString error;
    if (!document::ReadDocument(w.write(data, size, QStringLiteral("in.crv")), content, &error))
        return 0;
    for (const char* key : {"ScaleFac", "DMovX", "DMovY", "AxisXOri", "AxisYOri", "AxisXDiv", "AxisYDiv", "YAmp"}) {
        double v = 0;
        const auto it = content.general.constFind(QLatin1String(key));
        if (it != content.general.cend() && document::readReal(*it, v) && !std::isfinite(v))
            std::abort();
    }
    for (const document::SavedView& view : content.views) {
        for (double v : {view.OffX, view.OffY, view.ZoomLevel, view.AxisXOri, view.AxisYOri, view.AxisXDiv,
                         view.AxisYDiv, view.YAmp})
            if (!std::isfinite(v))
                std::abort();
        for (const plotwerk::PSeq& r : view.ElementProps)
            checkElement(r);
    }
    size_t points = 0;
    for (const plotwerk::PSeq& e : content.elements) {
        checkElement(e);
        points += e.points().size();
    }
    if (points > size)
        std::abort();
    return 0;
}
