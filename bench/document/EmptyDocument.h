#pragma once
// The document of an import benchmark, emptied: each import starts from no elements.
#include "tests/core/MainWindowStub.h"

inline MainWindowStub& emptyDocument()
{
    static MainWindowStub w;
    while (w.draw.CountPSeq() > 0)
        w.draw.DeletePseq(w.draw.CountPSeq());
    return w;
}
