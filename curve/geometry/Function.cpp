#include "curve/geometry/Function.h"

#include "curve/Logger.h"
#include "curve/geometry/CurveMeasures.h"
#include "curve/geometry/DuplicateRemoval.h"
#include "curve/geometry/NormalOrientation.h"
#include "curve/geometry/ParamCurve.h"
#include "curve/geometry/PlaneMapping.h"
#include "curve/geometry/PointOrdering.h"

#include <algorithm>

namespace curve {

void Function::setData(const Dat2dPar* parameters, const ElementList* inputs, ElementList* outputs)
{
    par_ = parameters;
    inputs_ = inputs;
    outputs_ = outputs;
}

const Element* Function::input(size_t k) const
{
    return inputs_ && k < inputs_->size() ? &(*inputs_)[k] : nullptr;
}

const Element* Function::requireInput(size_t k) const
{
    const Element* e = input(k);
    if (!e)
        logError("Missing input element %d", static_cast<int>(k) + 1);
    return e;
}

void Function::takeInputRows(size_t k, std::vector<Row>& target)
{
    if (releasable_ && releasable_ == inputs_ && k < releasable_->size()) {
        target = std::move((*releasable_)[k].rows);
        std::vector<Row>().swap((*releasable_)[k].rows);
    } else if (const Element* e = input(k)) {
        target = e->rows;
    }
}

void Function::releaseInputRows(size_t k)
{
    if (releasable_ && releasable_ == inputs_ && k < releasable_->size())
        std::vector<Row>().swap((*releasable_)[k].rows);
}

bool Function::copyInputToOutput()
{
    const Element* in = input(0);
    return copyVecStruct3D(outputs_->empty() ? nullptr : &output1().rows, in ? &in->rows : nullptr);
}

bool Function::takeInputToOutput()
{
    if (outputs_->empty() || !input(0))
        return copyInputToOutput(); // says what is missing
    // A run's input of a million rows is as large as all else of the run: it is not copied.
    takeInputRows(0, output1().rows);
    inputInOutput_ = true;
    return true;
}

bool Function::inputTo2D()
{
    const Element* in = input(0);
    if (!in) {
        PointList().swap(points_);
        return true;
    }
    const std::vector<Row>& rows = inputInOutput_ ? output1().rows : in->rows;
    level_ = planeLevel(rows, par().plane);
    return curve::inputTo2D(points_, rows, par().plane);
}

void Function::storeOutput()
{
    std::vector<Row>& rows = output1().rows;
    if (rows.size() < points_.size())
        rows.resize(points_.size());
    for (size_t i = 0; i < points_.size(); ++i)
        to3D(points_[i], rows[i], par().plane);
}

bool Function::calcVectors(bool closed)
{
    if (!calcCosVect(&points_, closed)) {
        logError("Can't calculate cos vectors.");
        return false;
    }
    return true;
}

void Function::correctClosedSide()
{
    curve::correctClosedSide(points_, par().closed, par().external);
}

void Function::orientNormals()
{
    if (par().closed)
        correctClosedSide();
    else
        correctMaterialSide(points_, par().material, par().closed);
}

bool Function::loadWorkingCurve()
{
    if (!inputTo2D())
        return false;
    if (par().sort) {
        logDebug("sorting the points");
        sortPoints();
    }
    deleteDuplicates();
    return true;
}

bool Function::buildCurve(ParamCurve& curve, bool closed)
{
    if (curve.init(points_, closed))
        return true;
    logError("The curve cannot carry a spline");
    return false;
}

bool Function::loadPlaneCurve(ParamCurve& curve, bool closed, double x, double y, double z, Vec2& inPlane,
                              const char* planeError)
{
    if (!inputTo2D())
        return false;
    if (!planeCoordinates(x, y, z, par().plane, inPlane.x, inPlane.y)) {
        logError(planeError, par().plane);
        return false;
    }
    // A spline cannot pass one place twice in a row: a repeated point (a closed scan's last
    // point on its first, too) would refuse the whole curve.
    deleteLocalDuplicates(points_, closed);
    return buildCurve(curve, closed);
}

void Function::deleteDuplicates()
{
    removeDuplicates(points_, outputs_->empty() ? nullptr : &output1().rows, par().threshold, par().closed,
                     DuplicateLog::Point);
}

void Function::deleteLocalDuplicates(PointList& list, bool closed)
{
    removeDuplicates(list, nullptr, 0.0, closed, DuplicateLog::LocalPoint);
}

void Function::sortPoints()
{
    curve::sortPoints(points_, outputs_->empty() ? nullptr : &output1().rows, par().closed);
}

void Function::sortPoints(PointList& list) const
{
    curve::sortPoints(list, nullptr, par().closed);
}

void Function::negateValues()
{
    curve::negateValues(points_);
}

void Function::removePoints(const std::vector<int>& indices)
{
    if (indices.empty())
        return;
    std::vector<Row>* rows = outputs_->empty() ? nullptr : &output1().rows;
    // One pass that keeps what is not listed: removing one by one would cost n per removal.
    const size_t n = points_.size();
    const size_t rowCount = rows ? rows->size() : 0;
    size_t next = 0, kept = 0, keptPoints = 0;
    for (size_t i = 0; i < std::max(n, rowCount); ++i) {
        bool listed = false;
        while (next < indices.size() && static_cast<size_t>(indices[next]) <= i) {
            listed = listed || static_cast<size_t>(indices[next]) == i;
            ++next;
        }
        if (listed && i < n)
            continue;
        if (i < n)
            points_[keptPoints++] = points_[i];
        if (i < rowCount)
            (*rows)[kept] = (*rows)[i];
        ++kept;
    }
    points_.resize(keptPoints);
    if (rows)
        rows->resize(kept);
}

void Function::addOutputElement(const PointList& list, const std::string& nam, const std::string& typ)
{
    Element e;
    e.nam = nam;
    e.typ = typ;
    e.rows.reserve(list.size());
    for (const Point2D& p : list)
        e.rows.push_back(rowFrom2D(p, par().plane, level_));
    outputs_->push_back(std::move(e));
}

void Function::addPointsElement(const PointList& list)
{
    addOutputElement(list, std::string(), std::string());
    outputs_->back().columns = 3;
}

void Function::replaceOutputByPoints(const PointList& list)
{
    outputs_->clear();
    addPointsElement(list);
}

void Function::addLineFitElement(double x, double y, double u, double v)
{
    Point2D p;
    p.x = x;
    p.y = y;
    p.u = u;
    p.v = v;
    addOutputElement(PointList {p}, "LINE$FIT", "ACT");
    outputs_->back().fld = "X,Y,Z,U,V,W";
}

} // namespace curve
