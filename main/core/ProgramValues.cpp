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
    MacroRecordingFlag = MacroRunningFlag = MacroAbortFlag = false;
    PlacingLabelFlag = PickingPointFlag = PickDialogOpenFlag = false;
    PickDoneFlag = true;
    ShowCurrentDevFlag = true;
}

} // namespace core
