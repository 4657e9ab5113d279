#include "core/ProgramValues.h"

namespace core {

void ResetProgramValues()
{
    CommandLineText.clear();
    CurrentWorkPlane = QStringLiteral("XY");
    ShowAxis = true;
    AutoAxis = true;
    ShowGrid = false;
    AxisXOri = AxisYOri = 0.0;
    AxisXDiv = AxisYDiv = 10.0;
    YAmp = 1.0;
    MacroRecordingFlag = MacroRunningFlag = MacroUnattendedFlag = MacroAbortFlag = MacroSingleStepFlag = MacroNextStepFlag = false;
    ExpressionText.clear();
    PlacingLabelFlag = PickingPointFlag = PickDialogOpenFlag = PickFirstMoveFlag = false;
    PickX = PickY = PickZ = 0.0;
    PickDoneFlag = true;
    ShowCurrentDevFlag = true;
    CurrentPrinterName.clear();
    PdfPrinterInstalled = false;
}

} // namespace core
