#include "ElementStore.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace plotwerk {

ElementStore::ElementStore() = default;
ElementStore::~ElementStore() = default;

bool ElementStore::frameWindow(double& xmin, double& xmax, double& ymin, double& ymax) const
{
    xmin = xmax = ymin = ymax = 0.0;
    return false;
}

PSeq& ElementStore::current()
{
    if (!current_)
        current_ = std::make_shared<PSeq>();
    return *current_;
}

std::vector<Point>& ElementStore::pointsFromFirst()
{
    auto& pts = current().points();
    if (pts.empty())
        throw std::out_of_range("the element " + current().PSeqName.toStdString() + " has no points");
    return pts;
}

Point& ElementStore::pointAt(int i) { return current().Item(i); }
const Point& ElementStore::pointRead(int i) { return std::as_const(current()).Item(i); }

void ElementStore::InitPSeq() { current_.reset(); }

void ElementStore::AdoptPSeq(PSeq&& element) { current_ = std::make_shared<PSeq>(std::move(element)); }

void ElementStore::LoadLine(double xval, double yval, double zval, double uval, double vval, double wval,
                            double dval, double dut, double dlt)
{
    current().Add(xval, yval, zval, uval, vval, wval, dval, dut, dlt);
}

void ElementStore::GetLine(int i, double& xval, double& yval, double& zval, double& uval, double& vval,
                           double& wval, double& dval, double& dut, double& dlt)
{
    const Point& p = pointRead(i <= 0 ? 1 : i);
    xval = p.x;
    yval = p.y;
    zval = p.z;
    uval = p.U;
    vval = p.V;
    wval = p.w;
    dval = p.d;
    dut = p.UT;
    dlt = p.LT;
}

void ElementStore::SetLine(int i, double xval, double yval, double zval, double uval, double vval,
                           double wval, double dval, double dut, double dlt)
{
    Point& p = pointAt(i);
    p = Point{xval, yval, zval, uval, vval, wval, dval, dut, dlt, p.a};
}

void ElementStore::SetLineDev(int i, double dval) { pointAt(i).d = dval; }

QString ElementStore::GetPSeqName() { return current_ ? current_->PSeqName : QString(); }

int ElementStore::GetPSeqNumber()
{
    const int i = findSaved(GetPSeqName());
    return i >= 0 ? i + 1 : CountPSeq() + 1;
}

std::shared_ptr<PSeq> ElementStore::GetPSeq()
{
    current();
    checkHandedOut();
    // The caller may rename the object: its name is compared at the next lookup.
    bool watched = false;
    for (const auto& [element, name] : handedOut_)
        watched = watched || element.lock() == current_;
    if (!watched)
        handedOut_.emplace_back(current_, current_->PSeqName);
    return current_;
}

int ElementStore::CountLines() { return current_ ? current_->Count() : 0; }
int ElementStore::CountPSeq() const { return static_cast<int>(saved_.size()); }

void ElementStore::DeleteLine(int i) { current().Remove(i); }
void ElementStore::DeleteLines() { current().clearPoints(); }

bool ElementStore::SavePseq(const QString& PSeqName)
{
    PSeq& element = current();
    const int same = findSaved(PSeqName);
    if (same >= 0)
        eraseSaved(static_cast<size_t>(same));
    // A loaded element saved under another name leaves its old place, so the store never
    // holds the same object twice. A new element is held by nobody else: no walk.
    for (size_t i = 0; current_.use_count() > 1 && i < saved_.size(); ++i) {
        if (saved_[i].get() == &element) {
            eraseSaved(i);
            break;
        }
    }
    checkHandedOut();
    element.PSeqName = PSeqName;
    renamedByStore(element);
    appendSaved(current_);
    current_.reset();
    return false;
}

bool ElementStore::RenamePseq(const QString& PSeqNameNew)
{
    current().PSeqName = PSeqNameNew;
    namesChanged();
    renamedByStore(current());
    return false;
}

void ElementStore::DeletePseq(int i)
{
    if (i < 1)
        throw std::out_of_range("element position " + std::to_string(i) + " does not exist");
    if (i <= CountPSeq())
        eraseSaved(static_cast<size_t>(i - 1));
    current_.reset();
}

bool ElementStore::DeletePseqName(const QString& PSeqName)
{
    const int i = findSaved(PSeqName);
    if (i < 0) {
        current_.reset();
        return false;
    }
    current_ = saved_[static_cast<size_t>(i)];
    eraseSaved(static_cast<size_t>(i));
    return true;
}

void ElementStore::LoadPseq(int i)
{
    if (i < 1 || i > CountPSeq())
        throw std::out_of_range("element position " + std::to_string(i) + " does not exist");
    current_ = saved_[static_cast<size_t>(i - 1)];
}

std::shared_ptr<PSeq> ElementStore::savedElement(const QString& name) const
{
    const int i = findSaved(name);
    return i >= 0 ? saved_[static_cast<size_t>(i)] : nullptr;
}

const std::shared_ptr<PSeq>& ElementStore::currentElement()
{
    current();
    return current_;
}

bool ElementStore::HasPseqName(const QString& PSeqName) const { return findSaved(PSeqName) >= 0; }

std::shared_ptr<const PSeq> ElementStore::PeekPseq(int i) const
{
    if (i < 1 || i > CountPSeq())
        return nullptr;
    return saved_[static_cast<size_t>(i - 1)];
}

std::shared_ptr<const PSeq> ElementStore::PeekPseqName(const QString& PSeqName) const
{
    return savedElement(PSeqName);
}

bool ElementStore::LoadPseqName(const QString& PSeqName)
{
    const int i = findSaved(PSeqName);
    if (i < 0) {
        current_.reset();
        return false;
    }
    current_ = saved_[static_cast<size_t>(i)];
    return true;
}

} // namespace plotwerk
