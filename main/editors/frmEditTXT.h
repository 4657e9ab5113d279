#pragma once
// The editor of a "TXT" element (see frmEditElement).
#include "editors/frmEditElement.h"

class frmEditTXT : public frmEditElement {
    Q_OBJECT
public:
    explicit frmEditTXT(QWidget* parent = nullptr) : frmEditElement(editors::SmallKind::Text, parent) {}
};
