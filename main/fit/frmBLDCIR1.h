#pragma once
// The dialog of a circle fitted through chosen points and circle centres
// (ElementCollectDialog.h, worker in ElementFit.h). OK from three chosen names; macro block
// "CreateCircle".
#include "fit/ElementCollectDialog.h"

class frmBLDCIR1 : public fit::ElementCollectDialog {
    Q_OBJECT
public:
    explicit frmBLDCIR1(QWidget* parent = nullptr);
    static frmBLDCIR1* Open(QWidget* owner);
    bool applyCreated(const clsCommand& line) override;

protected:
    bool runWorker() override;
};
