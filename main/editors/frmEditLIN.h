#pragma once
// The editor of a "LIN" element (see frmEditElement).
#include "editors/frmEditElement.h"

class frmEditLIN : public frmEditElement {
    Q_OBJECT
public:
    explicit frmEditLIN(QWidget* parent = nullptr) : frmEditElement(editors::SmallKind::Line, parent) {}
};
