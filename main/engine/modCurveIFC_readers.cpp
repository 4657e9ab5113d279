#include "engine/modCurveIFC_readers.h"

#include "core/MainWindowLink.h"
#include "drawcontrol/Draw2D.h"
#include "engine/EngineReport.h"
#include "engine/ExchangePaths.h"
#include "platform/memory/ParallelTouch.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace modCurveIFC {

using engine::ResultBlock;
using engine::ResultFile;

QString ReadErrorText(const QString& reason)
{
    return reason.isEmpty() ? QStringLiteral("Some error reading the 2dout.dat!")
                            : QStringLiteral("Some error reading the 2dout.dat!\n\n") + reason;
}

void LoadBlockAsCurrent(plotwerk::ElementStore& store, const ResultBlock& block)
{
    using namespace engine;
    store.InitPSeq();
    const std::shared_ptr<plotwerk::PSeq> element = store.GetPSeq();
    element->ReservePoints(block.rows.size());
    // A large result's fresh pages are faulted in by a few threads before the points go in.
    const std::vector<plotwerk::Point>& points = std::as_const(*element).points();
    platform::TouchPagesInParallel(const_cast<plotwerk::Point*>(points.data()), points.capacity() * sizeof(plotwerk::Point));
    for (const engine::ResultRow& r : block.rows)
        store.LoadLine(r[ColX], r[ColY], r[ColZ], r[ColU], r[ColV], r[ColW], r[ColValue], r[ColUT], r[ColLT]);
}

bool ReadCurveResult(const QString& path)
{
    ResultFile file;
    QString why;
    if (!file.load(path, &why)) {
        engine::ReportFailure(ReadErrorText(why));
        return false;
    }
    LoadBlockAsCurrent(core::mainWindow()->Draw2D1(), file.blocks.front());
    return true;
}

bool ReadDeviationRangeAndResult(const ResultFile& file, double& x, double& y, double& z, double& u, double& v,
                                 double& w, double& maxValue, double& minValue)
{
    using namespace engine;
    if (file.blocks.size() < 2 || file.blocks[0].rows.empty() || file.blocks[1].rows.empty())
        return false;
    double hi = file.blocks[0].rows.front()[ColValue];
    double lo = hi;
    for (const ResultRow& r : file.blocks[0].rows) {
        hi = std::max(hi, r[ColValue]);
        lo = std::min(lo, r[ColValue]);
    }
    const ResultRow& p = file.blocks[1].rows.front();
    x = p[ColX];
    y = p[ColY];
    z = p[ColZ];
    u = p[ColU];
    v = p[ColV];
    w = p[ColW];
    maxValue = hi;
    minValue = lo;
    return true;
}

namespace {
const engine::ResultRow* fitRow(const ResultFile& file)
{
    if (file.blocks.size() < 2 || file.blocks[1].rows.empty())
        return nullptr;
    return &file.blocks[1].rows.front();
}
} // namespace

bool LineFitResult(const ResultFile& file, double& x, double& y, double& z, double& u, double& v, double& w)
{
    using namespace engine;
    const ResultRow* p = fitRow(file);
    if (!p || !ResultPoint(file, x, y, z))
        return false;
    u = (*p)[ColU];
    v = (*p)[ColV];
    w = (*p)[ColW];
    return true;
}

bool CircleFitResult(const ResultFile& file, double& x, double& y, double& z, double& r)
{
    const engine::ResultRow* p = fitRow(file);
    if (!p || !ResultPoint(file, x, y, z))
        return false;
    r = (*p)[engine::ColValue];
    return true;
}

bool ResultPoint(const ResultFile& file, double& x, double& y, double& z)
{
    const engine::ResultRow* p = fitRow(file);
    if (!p)
        return false;
    x = (*p)[engine::ColX];
    y = (*p)[engine::ColY];
    z = (*p)[engine::ColZ];
    return true;
}

bool ReadResultPoint(const QString& path, double& x, double& y, double& z)
{
    ResultFile file;
    QString why;
    if (!file.load(path, &why) || !ResultPoint(file, x, y, z)) {
        engine::ReportFailure(ReadErrorText(why.isEmpty() ? QStringLiteral("the file holds no second element with a row")
                                                          : why));
        return false;
    }
    return true;
}

} // namespace modCurveIFC
