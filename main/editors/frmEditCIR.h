#pragma once
// The editor of a "CIR" element (see frmEditElement).
#include "editors/frmEditElement.h"

class frmEditCIR : public frmEditElement {
    Q_OBJECT
public:
    explicit frmEditCIR(QWidget* parent = nullptr) : frmEditElement(editors::SmallKind::Circle, parent) {}
};
