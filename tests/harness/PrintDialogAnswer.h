#pragma once
// Answers the system's print dialog in a test as a person would: PDF output to `file`, or
// Cancel when `accept` is false, counting how often it was asked. The answer given before
// comes back when it ends.
#include "printing/PrintDialog.h"

#include <QPrinter>
#include <QString>

#include <utility>

class PrintDialogAnswer {
public:
    explicit PrintDialogAnswer(QString pdfFile) : file(std::move(pdfFile))
    {
        previous_ = printing::SetPrintDialogHook([this](QPrinter& printer) {
            ++asked;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            return accept;
        });
    }
    ~PrintDialogAnswer() { printing::SetPrintDialogHook(std::move(previous_)); }
    PrintDialogAnswer(const PrintDialogAnswer&) = delete;
    PrintDialogAnswer& operator=(const PrintDialogAnswer&) = delete;

    QString file;
    bool accept = true;
    int asked = 0;

private:
    printing::PrintDialogHook previous_;
};
