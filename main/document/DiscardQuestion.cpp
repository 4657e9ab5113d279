#include "document/DiscardQuestion.h"

#include <utility>

namespace document {

namespace {
DiscardQuestion& discardQuestion()
{
    static DiscardQuestion question;
    return question;
}
} // namespace

DiscardQuestion SetDiscardQuestion(DiscardQuestion question)
{
    std::swap(discardQuestion(), question);
    return question;
}

bool MayDiscardDocument()
{
    const DiscardQuestion& question = discardQuestion();
    return !question || question();
}

} // namespace document
