#pragma once
// Writes a rotor's part program into the measuring software: the alignment on the two collars
// (a new program), the rotation alignment on the two centring points, the transverse profiles,
// both flanks along the helix split on the probe tips, and the pitch points of every gap. The
// blocks append in this order to the active part program; the program is saved under
// `programPath` and closed at the end. The work elements ("SCRCOMP_UP", "SCRCOMP_LOW",
// "SCR_PRO_TR" and the gap copies, "P1", "P2", "SCR_LEA_1", "SCR_LEA_2", the tip segments) are
// made in the main window's element store while the document's own elements are set aside; on
// every way out the document's elements and its active element come back as they were and the
// work elements are gone, so the document and its saved state are untouched by a run.
//
// Failures: a rotor without lobes or a probe configuration without tips is refused before
// anything is written. A failing automation call, a missing element or tip ends the run with
// `failure` naming the step; what was appended stays in the program, unsaved and open, and an
// earlier program file of the rotor is kept as it was.
//
//   rotor::RotorProgramRun run{record, &probe, folder + "ROT4.prg"};
//   const rotor::RotorProgramOutcome out = rotor::WriteRotorProgram(run);
#include "rotor/clsSCRCOMP.h"

#include <QString>

#include <functional>

class clsPRBCFG;

namespace rotor {

struct RotorProgramRun {
    clsSCRCOMP rotor;
    const clsPRBCFG* probe = nullptr;   // loaded from the rotor's ProbeCFG
    QString programPath;                // <rotor folder>/<rotor name>.prg
    int indexedHead = 1;                // 0: no move to the middle of a flank-1 segment
    std::function<void(const QString&)> log;   // a log line (the text after the time)
    std::function<void(int)> progress;          // the progress value 0 .. 100
    // A message that does not stop the run (text, title).
    std::function<void(const QString&, const QString&)> warn;
};

enum class RotorProgramEnd {
    Finished,     // saved and closed
    ProgramOpen,  // the alignment asks for a new program while one is open: nothing written
    NoProgram,    // a block found no open program: the run ends there
    Refused,      // the rotor or the configuration cannot give a program: nothing written
    Failed        // stopped at `failure`
};

struct RotorProgramOutcome {
    RotorProgramEnd end = RotorProgramEnd::Finished;
    QString failure;          // the message for Refused and Failed
    bool connected = false;   // the measuring software was reached
};

RotorProgramOutcome WriteRotorProgram(const RotorProgramRun& run);

// The blocks one by one (the generator calls them in order; tests call them on a program).
// Each appends to the attached program and throws on a failing call. They make their work
// elements in the main window's store as it stands; WriteRotorProgram gives them one of their own.
void WriteRotorAlignment(const RotorProgramRun& run);
void WriteRotationAlignment(const RotorProgramRun& run);
void WriteProfileBlock(const RotorProgramRun& run, bool& rotationWritten);
void WriteLeadBlock(const RotorProgramRun& run, bool& rotationWritten);
void WritePitchBlock(const RotorProgramRun& run, bool rotationWritten);

} // namespace rotor
