#pragma once
// Function 13: the values in column 8 of input element 1 filtered by their Fourier harmonics
// (the sequence taken as one period): low pass, high pass or band. Positions and normals stay.
#include "curve/geometry/Function.h"

#include <string>

namespace curve {

class F13GaussFilter : public Function {
public:
    bool calculate() override;

    // The transform, the rule of filter_type and the inverse on the values a of the working list.
    bool filterValues();
    // "h1,h2" split at the first comma, each read as a decimal integer prefix; false without a comma.
    static bool parseFactorPair(const std::string& text, int& h1, int& h2);
};

} // namespace curve
