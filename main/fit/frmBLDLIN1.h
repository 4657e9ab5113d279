#pragma once
// The dialog of a line fitted through chosen points and circle centres (ElementCollectDialog.h,
// worker in ElementFit.h). OK from two chosen names; macro block "CreateLine".
#include "fit/ElementCollectDialog.h"

class frmBLDLIN1 : public fit::ElementCollectDialog {
    Q_OBJECT
public:
    explicit frmBLDLIN1(QWidget* parent = nullptr);
    // Opens the dialog modeless, owned by `owner`; it deletes itself when closed.
    static frmBLDLIN1* Open(QWidget* owner);
    bool applyCreated(const clsCommand& line) override;

protected:
    bool runWorker() override;
};
