#pragma once
// A drawing control whose printer is a recorder: an A4 sheet (portrait unless a test turns it)
// whose device unit is the millimetre, with simple text metrics the tests set themselves.
#include "ZolvaneTest.h"

#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PDF.h"
#include "drawcontrol/RecordingDevice.h"

#include <vector>

class PrintSheetTest : public ZolvaneTest {
protected:
    using SheetRecord = plotwerk::DeviceRecord;

    void SetUp() override
    {
        ZolvaneTest::SetUp();
        turnSheet(true);
        d.setDeviceOverride(plotwerk::Draw2D::DeviceRole::Printer, &sheet);
        d.SetDev(QStringLiteral("PDFCreator"));
    }
    void TearDown() override
    {
        d.setDeviceOverride(plotwerk::Draw2D::DeviceRole::Printer, nullptr);
        ZolvaneTest::TearDown();
    }
    void turnSheet(bool portrait)
    {
        sheetH = portrait ? 297 : 210;
        sheet.setExtent(portrait ? 11906 : 16838, portrait ? 16838 : 11906, portrait ? 210 : 297, sheetH);
    }
    std::vector<SheetRecord> ofKind(SheetRecord::Kind kind) const
    {
        std::vector<SheetRecord> out;
        for (const auto& r : sheet.records())
            if (r.kind == kind)
                out.push_back(r);
        return out;
    }

    plotwerk::Draw2D d;
    plotwerk::RecordingDevice sheet;
    double sheetH = 297;
};
