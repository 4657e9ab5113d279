// Line edits take their whole text: however they are made (in a window, alone, in an editable
// combo box or an input box), 40,000 characters set, typed or pasted stay whole, and a maximum
// a window sets on purpose stays. The test program installs the lift as the program does.
#include "ZolvaneTest.h"

#include "platform/textfields/WholeTextFields.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

TEST(WholeTextFields, EveryLineEditTakesItsWholeText)
{
    QDialog window;
    auto* layout = new QVBoxLayout(&window);
    auto* combo = new QComboBox(&window);
    combo->setEditable(true);
    QInputDialog input;
    input.setInputMode(QInputDialog::TextInput);
    const struct {
        const char* what;
        std::function<QLineEdit*()> make;
    } cases[] = {
        {"made in a window", [&] { return new QLineEdit(&window); }},
        {"made with a text", [&] { return new QLineEdit(QStringLiteral("0"), &window); }},
        {"made alone, put in a layout", [&] {
             auto* e = new QLineEdit;
             layout->addWidget(e);
             return e;
         }},
        {"of an editable combo box", [&] { return combo->lineEdit(); }},
        {"of an input box", [&] { return input.findChild<QLineEdit*>(); }},
    };
    const QString text = QStringLiteral("1") + QString(40000, QLatin1Char(' ')) + QStringLiteral("+5");
    for (const auto& c : cases) {
        QLineEdit* field = c.make();
        ASSERT_NE(field, nullptr) << c.what;
        EXPECT_EQ(field->maxLength(), platform::kWholeTextMaxLength) << c.what;
        field->setText(text);
        EXPECT_EQ(field->text(), text) << c.what << ", set";
        field->clear();
        field->insert(text); // as typing or pasting puts it in
        EXPECT_EQ(field->text(), text) << c.what << ", typed";
    }
    // A maximum set on purpose is kept, also when the field is moved into another window.
    auto* code = new QLineEdit(&window);
    code->setMaxLength(8);
    layout->addWidget(code);
    QDialog other;
    code->setParent(&other);
    EXPECT_EQ(code->maxLength(), 8);
}

} // namespace
