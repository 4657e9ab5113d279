#pragma once
// The input side of a run: the elements the main program wrote to "2dinp.dat", one block per
// element: "$ELE (NAM=name,TYP=APT, FLD=(X,Y,Z))", point lines of comma-separated numbers, "$END".
#include "curve/Element.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace curve {

class Dat2dInp {
public:
    // Reads and parses the file; a file that cannot be read leaves no element (reported in
    // the log only, the run decides what that means).
    void load(const std::string& path);

    // Turns the text of an input file into elements, appended to `elements` (none when a line is
    // no row of its block, or the text is not in an encoding it takes); `consumed`, when
    // given, learns now and then of a stretch [from, to) of the text that is read and not read
    // again (large blocks are read in parts side by side, so it may be called from several
    // threads at once, for separate stretches).
    bool parseText(std::string_view text, const std::function<void(const char*, const char*)>& consumed = {});

    const std::string& path() const { return path_; }

    ElementList elements;
    // How much of a block one thread reads at a time: parts of a megabyte, taken by the threads
    // as they come free, so a thread that waits for a core on a busy machine holds up little.
    size_t bytesPerPart = size_t {1} << 20;

private:
    // The blocks of a text whose lines end in LF or CR LF; false (with the line named in the log)
    // for a line that is no row, or with `loneCarriageReturn` set when a line ends in a lone CR.
    bool parseBlocks(std::string_view text, const std::function<void(const char*, const char*)>& consumed,
                     bool& loneCarriageReturn);

    std::string path_;
};

} // namespace curve
