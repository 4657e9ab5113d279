#pragma once
// The output side of a run: the result elements written to "2dout.dat" and the end flag
// "2dend.dat" that tells a waiting caller how the run ended.
#include "curve/Element.h"

#include <ctime>
#include <string>

namespace curve {

class Dat2dOut {
public:
    // Holds output element 1 from the start; the run names it before the function runs.
    Dat2dOut();

    void setPaths(const std::string& outPath, const std::string& endPath);
    const std::string& outPath() const { return outPath_; }
    const std::string& endPath() const { return endPath_; }

    // The text of the output file: per element a header "$ELE (NAM=%s, TYP=%s, FLD=(%s))",
    // one line of "%f" values joined by "," per row, "$END" and an empty line; CRLF line ends.
    std::string format() const;

    // Writes the output file and then the end flag "OK"; false when the output file could not
    // be written (the old file is then left whole and no flag is written).
    bool write();

    // The end flag: "OK" or "ERROR", the local time HH:MM:SS and date MM/DD/YY, CRLF between
    // the lines and none after the date.
    bool writeEnd(bool ok);
    static std::string endFlagText(bool ok, const std::tm& local);

    ElementList elements;

private:
    std::string outPath_;
    std::string endPath_;
};

} // namespace curve
