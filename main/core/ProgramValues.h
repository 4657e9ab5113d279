#pragma once
// Values that exist once for the whole run of the main program. The start-up entry sets them;
// every subsystem reads them and several write them, all on the one window thread.
#include <QString>

namespace core {

// Bases of proposed result names ("CRV_1", "CIR_2", ...).
inline const QString NameBaseCRV = QStringLiteral("CRV");
inline const QString NameBaseCIR = QStringLiteral("CIR");
inline const QString NameBaseLIN = QStringLiteral("LIN");
inline const QString NameBaseINT = QStringLiteral("INT");
inline const QString NameBaseDIS = QStringLiteral("DIS");
inline const QString NameBasePOS = QStringLiteral("POS");
inline const QString NameBaseRUN = QStringLiteral("RUN");
inline const QString NameBaseANG = QStringLiteral("ANG");
inline const QString NameBasePNT = QStringLiteral("PNT");
inline const QString NameBaseTXT = QStringLiteral("TXT");
inline const QString NameBasePITCH = QStringLiteral("PITCH");

inline QString ProgramFolder;          // the program's folder with a trailing "/"
inline QString CommandLineText;        // the command line as given
inline QString CurrentWorkPlane = QStringLiteral("XY"); // "XY", "YZ" or "ZX"

// Axis values of the drawing (also those of a new, empty document).
inline bool ShowAxis = true;
inline bool AutoAxis = true;
inline bool ShowGrid = false;
inline double AxisXOri = 0.0;
inline double AxisYOri = 0.0;
inline double AxisXDiv = 10.0;
inline double AxisYDiv = 10.0;
inline double YAmp = 1.0;

// Macro recording and playing.
inline bool MacroRecordingFlag = false;
inline bool MacroRunningFlag = false;
// The macro being played was started with /MACRO: nobody is there to answer a question.
inline bool MacroUnattendedFlag = false;
inline bool MacroAbortFlag = false;
inline bool MacroSingleStepFlag = false;   // a replay runs one command at a time
inline bool MacroNextStepFlag = false;     // Next Step (or Stop while stepping) was pressed
// The text a numeric field hands to the expression builder and takes back from it.
inline QString ExpressionText;

// Picking on the main drawing.
inline bool PlacingLabelFlag = false;
inline bool PickingPointFlag = false;
inline bool PickDoneFlag = true;
inline bool PickDialogOpenFlag = false;
inline bool ShowCurrentDevFlag = true;
// The first feedback move of a pick finds nothing drawn to erase (set by the picking command).
inline bool PickFirstMoveFlag = false;
// The last position released on the main drawing without a shift key, in model coordinates:
// the two plane coordinates on the work plane's axes, the third coordinate 0.
inline double PickX = 0.0;
inline double PickY = 0.0;
inline double PickZ = 0.0;

// Printing: the device name of the printer that printing and page layout use (empty: the
// system's default one), and whether the PDF printer is in the printer list.
inline QString CurrentPrinterName;
inline bool PdfPrinterInstalled = false;

// Puts every value back to its start state (start-up, and tests).
void ResetProgramValues();

} // namespace core
