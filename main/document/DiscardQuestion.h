#pragma once
// Asked before a run replaces the whole document (the rotor measuring run): true when the
// document may go, because it holds nothing unsaved, was saved, or the user let it go. The
// main window installs its unsaved-changes question here; with none installed the answer is
// yes. An unattended run is never asked by the window's question.
//
//   if (!document::MayDiscardDocument()) return;   // the user kept the document
#include <functional>

namespace document {

using DiscardQuestion = std::function<bool()>;
// Installs the question (nullptr removes it); returns the one installed before.
DiscardQuestion SetDiscardQuestion(DiscardQuestion question);
bool MayDiscardDocument();

} // namespace document
