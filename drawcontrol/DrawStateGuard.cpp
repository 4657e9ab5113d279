#include "DrawStateGuard.h"

#include "DrawDevice.h"
#include "PDF.h"

namespace plotwerk {

template <typename T>
DrawStateGuard::State DrawStateGuard::take(const T& from)
{
    return State{from.ForeColor, from.DrawStyle, from.DrawWidth, from.FontName,
                 from.FontSize,  from.FontBold,  from.FontItalic};
}

template <typename T>
void DrawStateGuard::put(const State& s, T& to)
{
    to.ForeColor = s.color;
    to.DrawStyle = s.style;
    to.DrawWidth = s.width;
    to.FontName = s.fontName;
    to.FontSize = s.fontSize;
    to.FontBold = s.bold;
    to.FontItalic = s.italic;
}

DrawStateGuard::DrawStateGuard(PDF& frame, DrawDevice& screen, DrawDevice& current)
    : frame_(frame), screen_(screen), current_(current), frameState_(take(frame)), screenState_(take(screen)),
      currentState_(take(current))
{
}

DrawStateGuard::~DrawStateGuard()
{
    put(frameState_, frame_);
    put(currentState_, current_);
    put(screenState_, screen_);
}

} // namespace plotwerk
