#pragma once
// What the shift and rotate dialogs share: the list of the elements they act on (several may
// be selected; the current element is selected at opening), the frame of their values with the
// pick button, Apply and Close. A click on an entry makes it the active element and marks it.
#include <QDialog>

#include <functional>

class QGroupBox;
class QListWidget;
class QPushButton;

namespace generate {

class ElementListDialog : public QDialog {
    Q_OBJECT
public:
    QListWidget* ObjList;
    QGroupBox* Frame1;
    QPushButton* Command1;    // pick on the main drawing
    QPushButton* cmdApply;
    QPushButton* cmdCancel;

    void ObjList_Click();

protected:
    // `take` chooses the element types the list offers; the derived dialog fills Frame1.
    ElementListDialog(const QString& title, const QString& frameTitle, const std::function<bool(const QString&)>& take,
                      QWidget* parent);
};

} // namespace generate
