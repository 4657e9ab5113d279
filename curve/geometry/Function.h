#pragma once
// Base of the engine's numeric functions. The batch run creates the object of the requested
// number, hands it the run's parameters and element lists through setData, calls calculate
// once and destroys it. The base owns the working list, input element 1 flattened into the
// plane of the run, and offers the steps most functions share. Row i of output element 1
// stays paired with working point i through every step that moves or removes points.
//
// A new function derives from Function, implements calculate() (true when the results stand
// in the output elements, false after its own ERROR line) and adds one line to the function
// table (FunctionTable.cpp).
#include "curve/Dat2dPar.h"
#include "curve/geometry/Point2D.h"

#include <string>
#include <vector>

namespace curve {

class ParamCurve;
struct Vec2;

class Function {
public:
    Function() = default;
    virtual ~Function() = default;
    Function(const Function&) = delete;
    Function& operator=(const Function&) = delete;

    // Stores the three; nothing else.
    void setData(const Dat2dPar* parameters, const ElementList* inputs, ElementList* outputs);
    // The input list (the one setData gets) may lose the rows the function has taken what it
    // needs from: a run that reads its inputs once keeps its peak memory down. Without this
    // call the inputs stay whole.
    void allowInputRelease(ElementList* inputs) { releasable_ = inputs; }
    virtual bool calculate() = 0;

    const PointList& workingPoints() const { return points_; }

protected:
    const Dat2dPar& par() const { return *par_; }
    const ElementList& inputs() const { return *inputs_; }
    ElementList& outputs() { return *outputs_; }
    // Input element k (0-based) or nullptr when the input file held fewer.
    const Element* input(size_t k) const;
    Element& output1() { return outputs_->front(); }
    // Input element k, or nullptr after the ERROR line "Missing input element %d" (1-based).
    const Element* requireInput(size_t k) const;

    // The rows of input element k into `target`: moved when the inputs may be released, else
    // copied; and the rows of input element k freed when they may be.
    void takeInputRows(size_t k, std::vector<Row>& target);
    void releaseInputRows(size_t k);
    // Output element 1 starts as a copy of the rows of input element 1; the working list is
    // input element 1 in the plane of the run. False with an ERROR line when either fails.
    bool copyInputToOutput();
    // The same, but the rows move where the inputs may be released: until output element 1
    // changes, inputTo2D reads input element 1 there.
    bool takeInputToOutput();
    bool inputTo2D();
    // Working point i into row i of output element 1, for every i.
    void storeOutput();

    // Unit normals of the working list, left of travel; false after "Can't calculate cos vectors."
    bool calcVectors(bool closed);
    // The run's closed curve: normals out of (external) or into the contour.
    void correctClosedSide();
    // Closed curves by correctClosedSide, open ones away from the run's material.
    void orientNormals();

    // The frame of a function that returns the input curve: inputTo2D, then (when the run asks
    // for it) sortPoints, then deleteDuplicates.
    bool loadWorkingCurve();

    // The working list without repeated neighbours (nor, when closed, last points on the first)
    // and a spline through it, with a position given by three parameters mapped into the run's
    // plane; false after an ERROR line (`planeError` with the plane code when the plane is
    // unknown).
    bool loadPlaneCurve(ParamCurve& curve, bool closed, double x, double y, double z, Vec2& inPlane,
                        const char* planeError);
    // The spline through the working list; false after an ERROR line.
    bool buildCurve(ParamCurve& curve, bool closed);

    // Points within the run's threshold of their predecessor go, with their rows.
    void deleteDuplicates();
    // Exactly coincident neighbours of any list go (the closing pair when the run, or the
    // list, is closed).
    void deleteLocalDuplicates(PointList& list) const { deleteLocalDuplicates(list, par().closed); }
    static void deleteLocalDuplicates(PointList& list, bool closed);
    // Orders the working list into a path, its rows moving with it.
    void sortPoints();
    // Orders another list; the rows of output element 1 stay.
    void sortPoints(PointList& list) const;
    void negateValues();
    // Removes the working points at these ascending indices, with their rows of output element 1.
    void removePoints(const std::vector<int>& indices);

    // Builders of further output elements: rows of zeros filled by the plane mapping, at the
    // level of input element 1 across the plane (what a function computes lies in the section
    // of the curve it was given).
    void addOutputElement(const PointList& list, const std::string& nam, const std::string& typ);
    void addPointsElement(const PointList& list); // three columns, empty texts
    // The output list becomes one such element of these points.
    void replaceOutputByPoints(const PointList& list);
    void addLineFitElement(double x, double y, double u, double v);

    PointList points_; // the working list
    // Input element 1's level across the plane, taken by inputTo2D (planeLevel).
    double level_ = 0;

private:
    const Dat2dPar* par_ = nullptr;
    const ElementList* inputs_ = nullptr;
    ElementList* releasable_ = nullptr;
    ElementList* outputs_ = nullptr;
    bool inputInOutput_ = false; // input element 1's rows are output element 1's (takeInputToOutput)
};

} // namespace curve
