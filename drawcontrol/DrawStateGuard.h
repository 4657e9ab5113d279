#pragma once
// Keeps the pen and the font of a frame and of the devices it draws on, and puts them back when
// it goes out of scope, also when the drawing in between ends with an exception: an element
// that sets a red pen or a small font leaves neither to the next one.
#include <QString>
#include <QtGlobal>

namespace plotwerk {

class DrawDevice;
class PDF;

class DrawStateGuard {
public:
    // `screen` and `current` may be the same device.
    DrawStateGuard(PDF& frame, DrawDevice& screen, DrawDevice& current);
    ~DrawStateGuard();
    DrawStateGuard(const DrawStateGuard&) = delete;
    DrawStateGuard& operator=(const DrawStateGuard&) = delete;

private:
    struct State {
        qint32 color = 0;
        int style = 0, width = 1;
        QString fontName;
        double fontSize = 0;
        bool bold = false, italic = false;
    };
    template <typename T>
    static State take(const T& from);
    template <typename T>
    static void put(const State& s, T& to);

    PDF& frame_;
    DrawDevice& screen_;
    DrawDevice& current_;
    State frameState_, screenState_, currentState_;
};

} // namespace plotwerk
