#pragma once
// Fixture of the printed-page tests: a stand-in main window whose drawing control prints on the
// virtual PDF printer into `pdf` below the test's folder, the screen device given back; the
// output file is reset afterwards.
#include "ZolvaneTest.h"

#include "drawcontrol/Draw2D.h"
#include "drawcontrol/VirtualPdfPrinter.h"
#include "tests/core/MainWindowStub.h"

class PdfPageTest : public ZolvaneTest {
protected:
    void SetUp() override
    {
        ZolvaneTest::SetUp();
        pdf = workDir() + QStringLiteral("/page.pdf");
        plotwerk::VirtualPdfPrinter::setOutputFile(pdf);
        main.draw.SetDev(QStringLiteral("PDFCreator"));
        main.draw.SetDev(QStringLiteral("TT"));
    }
    void TearDown() override
    {
        plotwerk::VirtualPdfPrinter::setOutputFile(QString());
        ZolvaneTest::TearDown();
    }

    MainWindowStub main;
    QString pdf;
};
