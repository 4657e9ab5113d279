#pragma once
// The frame of every printed page: the border of "MainPDF", the title block at its foot with
// two logos and the report title, the block of the six part-data texts with their labels, and
// the drawing area "DrawPDF" (defined, not drawn). Millimetres on the printer, positions inside
// "MainPDF" from its lower left corner. The control must already draw on the printer; the
// page is not ended. Every text keeps inside its place (reports/PrintedText.h): the title
// between the logos, a label up to its value, a value up to the next label or the border, a
// long value wrapped (the lower row may reach down to the title block) or cut with a mark.
// Afterwards "MainPDF" is current, its font the one fitted for the note.
//
//     reports::PageFrameInputs in = reports::PageFrameInputsFromProgram(link);
//     in.layout = tmpl.layout;
//     reports::DrawStandardPageFrame(d, in);
#include "core/PartData.h"

#include <QString>

#include <functional>
#include <vector>

namespace plotwerk {
class Draw2D;
}

namespace core {
class MainWindowLink;
}

namespace reports {

struct PageFrameInputs {
    QString layout;                         // exactly "Portrait" for the portrait page
    core::PartDataTexts partData;           // the six values and the report header
    QString userLogo;                       // picture path
    QString programLogo;                    // "Zolvane.bmp" of the program folder
    std::function<QString(const QString&)> text; // translation of a key ("DRLAB01", "DRWKP01" ...)
};

// What a fixed page changes of the frame: its logo heights, lines of its own and heads drawn
// between the title and the labels (in the labels' font, "Arial" 8 bold italic).
struct PageFrameExtras {
    double userLogoHeight = 17;
    double programLogoHeight = 17;
    std::vector<double> linesAfterBorder;   // full-width lines drawn right after the border
    std::vector<double> linesAfterDividers; // full-width lines after the title-block dividers
    std::vector<double> partDataRules = {37, 36}; // the full-width rules over the part-data band
    std::function<void(plotwerk::Draw2D&)> heads;
};

struct PageFrameGeometry {
    double mainX, mainY, width, height;     // "MainPDF" on the sheet
    double drawX, drawY, drawW, drawH;      // "DrawPDF" on the sheet
};
PageFrameGeometry StandardFrameGeometry(bool portrait);

// The inputs from the program: part data, the "UserLogo" setting, the program folder and the
// main window's language table.
PageFrameInputs PageFrameInputsFromProgram(core::MainWindowLink& link, const QString& layout);

void DrawStandardPageFrame(plotwerk::Draw2D& d, const PageFrameInputs& in, const PageFrameExtras& extras = {});

// Ends the sheet being drawn and starts the next one of the same print job.
void StartNextSheet(plotwerk::Draw2D& d);

// "Page <sheet> of <sheets>" for a print of several sheets; empty for one.
QString SheetMark(int sheet, int sheets);

} // namespace reports
