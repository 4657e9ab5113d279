#pragma once
// The editor of a "PNT" element (see frmEditElement).
#include "editors/frmEditElement.h"

class frmEditPNT : public frmEditElement {
    Q_OBJECT
public:
    explicit frmEditPNT(QWidget* parent = nullptr) : frmEditElement(editors::SmallKind::Point, parent) {}
};
